#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>

class QPainter;

// What a message is drawn from, bottom to top: a shadow of the letters and their outline, offset
// right and down; an outline, a band around every edge of the letters; the letters themselves.
struct LetterLayers
{
    QPainterPath letters;
    QPainterPath outline; // the band, as wide inwards as outwards; empty without an outline
    int shadowOffset = 0; // pixels right and down; 0 without a shadow

    // The outline reaches this many pixels beyond the letters' edges.
    static LetterLayers around(const QPainterPath &letters, int outline, int shadow);

    // All that is drawn, shadow included.
    QRectF bounds() const;
};

struct LayerColors
{
    QColor letters;
    QColor outline;
    QColor shadow;

    bool operator==(const LayerColors &) const = default;
};

// The layers with hard edges: the pixels each covers within the clip (those whose centre lies
// inside it). The outline's pixels include the letters' own, the shadow's those of both.
struct LayerRegions
{
    QRegion letters;
    QRegion outline;
    QRegion shadow;

    static LayerRegions of(const LetterLayers &layers, const QRect &clip);
    QRegion all() const { return letters + outline + shadow; }
    LayerRegions translated(const QPoint &offset) const;
    // Each layer filled in its colour, bottom to top, as the regions cut them.
    void paint(QPainter &painter, const LayerColors &colors) const;
};

// The layers with smooth edges, drawn with antialiasing into a clear image of the area (screen
// coordinates) at the pixel ratio, and the pixels of the area the drawing touches at all.
QImage smoothLayers(const LetterLayers &layers, const LayerColors &colors, const QRect &area,
                    qreal pixelRatio);
QRegion touchedPixels(const QImage &image);
