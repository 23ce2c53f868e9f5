/*
 * Builds the layers of a message's letters: the glyph path, an optional round outline stroke and a
 * shadow offset. It turns them into pixel regions, for the window shape and a hard-edged paint, or
 * into an antialiased image plus the window pixels that image touches. Both ways paint from back
 * to front (shadow, then outline, then letters), so the letters cover the outline and the outline
 * covers the shadow.
 */
#include "letterlayers.h"

#include "lettershape.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

LetterLayers LetterLayers::around(const QPainterPath &letters, int outline, int shadow)
{
    LetterLayers layers;
    layers.letters = letters;
    if (outline > 0) {
        QPainterPathStroker stroker;
        // A stroke reaches half its width to each side of the path, so an outline of 3 reaches 3
        // pixels beyond each edge of the letters.
        stroker.setWidth(2.0 * outline);
        stroker.setJoinStyle(Qt::RoundJoin);
        stroker.setCapStyle(Qt::RoundCap);
        layers.outline = stroker.createStroke(letters);
        // Winding fill counts the stroke's overlapping parts as filled.
        layers.outline.setFillRule(Qt::WindingFill);
    }
    // A negative shadow counts as none.
    layers.shadowOffset = std::max(shadow, 0);
    return layers;
}

QRectF LetterLayers::bounds() const
{
    QRectF bounds = letters.boundingRect();
    if (!outline.isEmpty())
        bounds |= outline.boundingRect();
    // The bounds grow by their own copy shifted down and right; letters spanning 0 to 100 with
    // shadow 4 give 0 to 104.
    if (shadowOffset > 0)
        bounds |= bounds.translated(shadowOffset, shadowOffset);
    return bounds;
}

LayerRegions LayerRegions::of(const LetterLayers &layers, const QRect &clip)
{
    LayerRegions regions;
    regions.letters = LetterShape::regionOf(layers.letters, clip);
    if (!layers.outline.isEmpty())
        regions.outline = LetterShape::regionOf(layers.outline, clip) + regions.letters;
    if (layers.shadowOffset > 0) {
        // The shadow of what lies beyond the clip up and left falls into it: shaped on its own.
        const QPoint offset(layers.shadowOffset, layers.shadowOffset);
        // With clip (100,100,50,50) and shadow 4, the layers in (96,96,50,50) are shaped, then
        // moved 4 down and right and cut to the clip.
        const QRect source = clip.translated(-offset);
        QRegion casting = LetterShape::regionOf(layers.letters, source);
        if (!layers.outline.isEmpty())
            casting += LetterShape::regionOf(layers.outline, source);
        regions.shadow = casting.translated(offset) & clip;
    }
    return regions;
}

LayerRegions LayerRegions::translated(const QPoint &offset) const
{
    return {letters.translated(offset), outline.translated(offset), shadow.translated(offset)};
}

void LayerRegions::paint(QPainter &painter, const LayerColors &colors) const
{
    // Clipping to the region and filling its bounding rectangle changes only the region's pixels.
    const auto fill = [&painter](const QRegion &region, const QColor &color) {
        if (region.isEmpty())
            return;
        painter.setClipRegion(region);
        painter.fillRect(region.boundingRect(), color);
    };
    fill(shadow, colors.shadow);
    fill(outline, colors.outline);
    fill(letters, colors.letters);
    // Clipping is turned off, so the caller's later drawing is not limited to the letters.
    painter.setClipping(false);
}

QImage smoothLayers(const LetterLayers &layers, const LayerColors &colors, const QRect &area,
                    qreal pixelRatio)
{
    // The image is in device pixels: area 200x50 at ratio 1.5 gives 300x75. The device pixel ratio
    // and the translation let the paths be drawn in screen coordinates.
    QImage image(area.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    // The shadow is the same paths shifted and drawn first; save and restore undo the shift for
    // the layers on top.
    if (layers.shadowOffset > 0) {
        painter.save();
        painter.translate(layers.shadowOffset, layers.shadowOffset);
        painter.fillPath(layers.letters, colors.shadow);
        if (!layers.outline.isEmpty())
            painter.fillPath(layers.outline, colors.shadow);
        painter.restore();
    }
    if (!layers.outline.isEmpty())
        painter.fillPath(layers.outline, colors.outline);
    painter.fillPath(layers.letters, colors.letters);
    return image;
}

QRegion touchedPixels(const QImage &image)
{
    // A pixel of the window is touched when any of the image's pixels in it is not clear.
    const qreal ratio = image.devicePixelRatio();
    // The window's size in logical pixels, which is what the shape is counted in.
    const QSize size = (QSizeF(image.size()) / ratio).toSize();
    QImage touched(size, QImage::Format_MonoLSB);
    touched.setColorCount(2);
    touched.setColor(0, qRgb(255, 255, 255));
    touched.setColor(1, qRgb(0, 0, 0));
    // Index 0 marks a clear pixel, 1 a touched one; every pixel starts clear.
    touched.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // At ratio 1.5, device rows 0 and 1 map to rows 0 and 1 (int(1/1.5) is 0, int(2/1.5) is
        // 1); the clamp keeps rounding inside the last row.
        const int row = std::min(int(y / ratio), size.height() - 1);
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                touched.setPixel(std::min(int(x / ratio), size.width() - 1), row, 1);
        }
    }
    // The region covers the bitmap's set pixels, in the window's own coordinates.
    return QRegion(QBitmap::fromImage(touched));
}
