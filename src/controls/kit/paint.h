#pragma once

#include "platform/colorvalue.h"

#include <QtGlobal>

class QPainter;
class QPalette;
class QRegion;

// The drawing primitives the controls paint with. Colours are colour values (ColorValue): plain
// 0x00BBGGRR values unless a function translates system colours itself. Rectangles given as
// left, top, right, bottom exclude their right column and bottom row.

// Lighter (amount > 0) or darker (amount < 0) by amount x 255 per channel, halves to even.
quint32 ShiftColor(quint32 color, float amount);
// The channel-wise mean, halves to even.
quint32 BlendColors(quint32 a, quint32 b);

// Direction 0 left to right, 1 top to bottom, 2 top-left to bottom-right, 3 bottom-left to
// top-right. Nothing is drawn when w or h is 0 or less.
void DrawGradient(QPainter &painter, int x, int y, int w, int h, quint32 c1, quint32 c2,
                  int direction);
// A one-pixel line; the end point itself is not painted.
void DrawLine(QPainter &painter, int x1, int y1, int x2, int y2, quint32 color);
// A one-pixel frame of x, y, x + w, y + h.
void DrawRect(QPainter &painter, int x, int y, int w, int h, quint32 color);
void FillRectColor(QPainter &painter, quint32 color, int left, int top, int right, int bottom);
void FillRegionColor(QPainter &painter, const QRegion &region, quint32 color);
// The pixels (1, 1), (1, h - 2), (w - 2, 1) and (w - 2, h - 2).
void SetCornerPixels(QPainter &painter, int w, int h, quint32 color);
// The curved outline of the round style's corners, mirrored into all four corners.
void DrawRoundCorners(QPainter &painter, int w, int h, quint32 color);
// The dotted focus rectangle, drawn by inverting every other pixel of its frame.
void DrawFocusRect(QPainter &painter, int left, int top, int right, int bottom);

// The classic three-dimensional edges.
enum EdgeFlag {
    RaisedOuter = 0x1,
    SunkenOuter = 0x2,
    RaisedInner = 0x4,
    SunkenInner = 0x8,
    EdgeRaised = RaisedOuter | RaisedInner,
    EdgeSunken = SunkenOuter | SunkenInner,
};
void DrawEdge(QPainter &painter, const QPalette &palette, int left, int top, int right, int bottom,
              int edge);

// A rectangle with rounded corners, the corners cut by an ellipse of ellipseW by ellipseH;
// it covers left .. right - 2 and top .. bottom - 2.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
