/*
 * Paints into a QPainter with colours packed in a quint32, red in the low byte, green in the next
 * and blue in the third, as fromChannels builds them, each turned into a QColor through
 * ColorValue::toColor. Pixels are set by one-pixel fillRect calls or a prebuilt image rather than
 * by pens. Rectangle bounds are given as left, top and an exclusive right and bottom. DrawLine
 * leaves out its end point, and DrawEdge relies on that so each corner pixel is drawn only once
 * per side.
 */
#include "controls/kit/paint.h"

#include "platform/rounding.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Index 0 is red, 1 green, 2 blue; bits above the third byte are ignored.
int channel(quint32 color, int index)
{
    return int((color >> (8 * index)) & 0xFFu);
}

quint32 fromChannels(int r, int g, int b)
{
    return quint32(r) + quint32(g) * 256u + quint32(b) * 65536u;
}

void setPixel(QPainter &painter, int x, int y, const QColor &color)
{
    painter.fillRect(x, y, 1, 1, color);
}

} // namespace

// Adds amount × 255 to each channel and clamps only in the direction of the shift: channel 100
// with amount 1 becomes 355 and is clamped to 255, with amount -1 it becomes -155 and is clamped
// to 0.
quint32 ShiftColor(quint32 color, float amount)
{
    std::array<int, 3> channels{};
    for (int i = 0; i < 3; ++i) {
        const float shifted = float(channel(color, i)) + amount * 255.0f;
        int v = int(roundHalfEven(shifted));
        if (amount > 0) {
            if (v > 255)
                v = 255;
        } else if (v < 0) {
            v = 0;
        }
        channels[std::size_t(i)] = v;
    }
    return fromChannels(channels[0], channels[1], channels[2]);
}

// Each channel is the mean of the two, rounded with roundHalfEven; 10 and 20 give 15.
quint32 BlendColors(quint32 a, quint32 b)
{
    std::array<int, 3> channels{};
    for (int i = 0; i < 3; ++i)
        channels[std::size_t(i)] = int(roundHalfEven(double(channel(a, i) + channel(b, i)) / 2.0));
    return fromChannels(channels[0], channels[1], channels[2]);
}

// Direction 0 varies along columns, 1 along rows, 2 along the diagonal j + r, and any other value
// along the antidiagonal. The table holds one colour per step up to n, the largest step used. With
// w = 5 and direction 0, n = 4, and a channel going from 0 to 100 is 50 at column 2. Integer
// division rounds each step toward the start colour.
void DrawGradient(QPainter &painter, int x, int y, int w, int h, quint32 c1, quint32 c2,
                  int direction)
{
    if (w <= 0 || h <= 0)
        return;
    int n = 0;
    switch (direction) {
    case 0:
        n = w - 1;
        break;
    case 1:
        n = h - 1;
        break;
    default:
        n = w + h - 2;
        break;
    }
    std::vector<QRgb> table(std::size_t(n) + 1);
    for (int i = 0; i <= n; ++i) {
        std::array<int, 3> rgb{};
        for (int c = 0; c < 3; ++c) {
            const int a = channel(c1, c);
            const int b = channel(c2, c);
            // A one-step gradient (n == 0, a single pixel along its direction) takes the mean of
            // the two colours, each halved first, so 255 and 255 give 254.
            rgb[std::size_t(c)] = n == 0 ? a / 2 + b / 2 : a + ((b - a) * i) / n;
        }
        table[std::size_t(i)] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    QImage block(w, h, QImage::Format_RGB32);
    for (int r = 0; r < h; ++r) {
        auto *line = reinterpret_cast<QRgb *>(block.scanLine(r));
        for (int j = 0; j < w; ++j) {
            int entry = 0;
            switch (direction) {
            case 0:
                entry = j;
                break;
            case 1:
                entry = r;
                break;
            case 2:
                entry = j + r;
                break;
            default:
                entry = j + (h - 1 - r);
                break;
            }
            line[j] = table[std::size_t(entry)];
        }
    }
    painter.drawImage(x, y, block);
}

// Bresenham's line: it draws from (x1, y1) up to but not including (x2, y2), so equal end points
// draw nothing.
void DrawLine(QPainter &painter, int x1, int y1, int x2, int y2, quint32 color)
{
    const QColor qcolor = ColorValue::toColor(color);
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        setPixel(painter, x, y, qcolor);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// A one-pixel outline inside the w × h box; its sides overlap at the corners.
void DrawRect(QPainter &painter, int x, int y, int w, int h, quint32 color)
{
    if (w <= 0 || h <= 0)
        return;
    const QColor qcolor = ColorValue::toColor(color);
    painter.fillRect(x, y, w, 1, qcolor);
    painter.fillRect(x, y + h - 1, w, 1, qcolor);
    painter.fillRect(x, y, 1, h, qcolor);
    painter.fillRect(x + w - 1, y, 1, h, qcolor);
}

// Right and bottom are exclusive; an empty or inverted rectangle draws nothing.
void FillRectColor(QPainter &painter, quint32 color, int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    painter.fillRect(left, top, right - left, bottom - top, ColorValue::toColor(color));
}

void FillRegionColor(QPainter &painter, const QRegion &region, quint32 color)
{
    const QColor qcolor = ColorValue::toColor(color);
    for (const QRect &rect : region)
        painter.fillRect(rect, qcolor);
}

// One pixel set one step in from each corner, e.g. (1, 1) and (w - 2, h - 2).
void SetCornerPixels(QPainter &painter, int w, int h, quint32 color)
{
    const QColor qcolor = ColorValue::toColor(color);
    setPixel(painter, 1, 1, qcolor);
    setPixel(painter, 1, h - 2, qcolor);
    setPixel(painter, w - 2, 1, qcolor);
    setPixel(painter, w - 2, h - 2, qcolor);
}

// The nine points trace one corner's curve and are mirrored into the other three: with w = 100,
// (7, 1) is also set at (92, 1), (7, h - 2) and (92, h - 2).
void DrawRoundCorners(QPainter &painter, int w, int h, quint32 color)
{
    static constexpr std::array<QPoint, 9> Corner = {
        {{7, 1}, {6, 1}, {5, 2}, {4, 3}, {4, 4}, {3, 5}, {2, 6}, {2, 7}, {1, 8}}};
    const QColor qcolor = ColorValue::toColor(color);
    for (const QPoint &p : Corner) {
        setPixel(painter, p.x(), p.y(), qcolor);
        setPixel(painter, w - 1 - p.x(), p.y(), qcolor);
        setPixel(painter, p.x(), h - 1 - p.y(), qcolor);
        setPixel(painter, w - 1 - p.x(), h - 1 - p.y(), qcolor);
    }
}

// Inverts every pixel whose x + y is even by XOR with white, so drawing the same rectangle twice
// restores what was there. The guards keep a one-pixel-high or one-pixel-wide rectangle from
// inverting the same pixel twice, which would cancel out.
void DrawFocusRect(QPainter &painter, int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(255, 255, 255);
    auto invert = [&](int x, int y) {
        if ((x + y) % 2 == 0)
            setPixel(painter, x, y, white);
    };
    for (int x = left; x < right; ++x) {
        invert(x, top);
        if (bottom - 1 > top)
            invert(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        invert(left, y);
        if (right - 1 > left)
            invert(right - 1, y);
    }
    painter.restore();
}

// Each requested ring draws left and top sides in one colour and right and bottom in the other;
// because DrawLine omits end points, the top-right and bottom-left pixels take the bottom-right
// colour. Raised wins over sunken when both flags of a ring are set, and the inner ring moves in
// one pixel only when an outer ring is drawn.
void DrawEdge(QPainter &painter, const QPalette &palette, int left, int top, int right, int bottom,
              int edge)
{
    auto frame = [&](int inset, quint32 topLeft, quint32 bottomRight) {
        const int l = left + inset;
        const int t = top + inset;
        const int r = right - 1 - inset;
        const int b = bottom - 1 - inset;
        if (r < l || b < t)
            return;
        const quint32 tl = TranslateColor(topLeft, palette);
        const quint32 br = TranslateColor(bottomRight, palette);
        DrawLine(painter, l, b, l, t, tl);
        DrawLine(painter, l, t, r, t, tl);
        DrawLine(painter, r, t, r, b, br);
        DrawLine(painter, r, b, l - 1, b, br);
    };
    if (edge & RaisedOuter)
        frame(0, SystemColor::Light, SystemColor::DarkShadow);
    else if (edge & SunkenOuter)
        frame(0, SystemColor::ButtonShadow, SystemColor::ButtonHighlight);
    const int inner = (edge & (RaisedOuter | SunkenOuter)) ? 1 : 0;
    if (edge & RaisedInner)
        frame(inner, SystemColor::ButtonHighlight, SystemColor::ButtonShadow);
    else if (edge & SunkenInner)
        frame(inner, SystemColor::DarkShadow, SystemColor::Light);
}

// The region spans right - 1 - left columns and bottom - 1 - top rows, so (0, 0, 10, 10) gives 9 ×
// 9. Ellipse sizes are taken without sign and capped to that size, and one below 2 gives a plain
// rectangle.
QRegion roundRectRegion(int left, int top, int right, int bottom, int ellipseW, int ellipseH)
{
    const int w = right - 1 - left;
    const int h = bottom - 1 - top;
    if (w <= 0 || h <= 0)
        return QRegion();
    ellipseW = std::min(std::abs(ellipseW), w);
    ellipseH = std::min(std::abs(ellipseH), h);
    if (ellipseW < 2 || ellipseH < 2)
        return QRegion(left, top, w, h);
    // The corner ellipse passes through the centres of the corner square's outer pixels; a
    // pixel belongs to the region when its centre lies inside.
    const double rx = (ellipseW - 1) / 2.0;
    const double ry = (ellipseH - 1) / 2.0;
    const double cx = ellipseW / 2.0;
    const double cy = ellipseH / 2.0;
    QRegion region;
    const int cornerRows = (ellipseH + 1) / 2;
    // Each row is inset by the same amount on both sides, measured from the nearer of the top and
    // bottom edges. With a 10 × 10 ellipse, the rows counted from either edge start 5, 2, 1, 1 and
    // 1 columns in, and later rows start 0 columns in.
    for (int k = 0; k < h; ++k) {
        int inset = 0;
        const int fromEdge = std::min(k, h - 1 - k);
        if (fromEdge < cornerRows) {
            const double dy = (cy - (fromEdge + 0.5)) / ry;
            const double dx = dy >= 1.0 ? 0.0 : rx * std::sqrt(1.0 - dy * dy);
            // The first column whose centre is at or beyond cx - dx.
            inset = std::max(0, int(std::ceil(cx - dx - 0.5 - 1e-9)));
        }
        // A row too narrow after its insets is left out, so a very short or narrow shape may have
        // gaps.
        if (w - 2 * inset > 0)
            region += QRect(left + inset, top + k, w - 2 * inset, 1);
    }
    return region;
}
