/*
 * Wraps what a button can show in one value that records its kind and its pixel size. The
 * factories fill that value, and a null image or icon gives back the default None picture.
 * Equality compares kind, then size, then content. DrawDisabledPicture greys a bitmap or icon and
 * stretches it into a rectangle; for icons it asks devicePixelRatioOf for the painter's scale, so
 * they render at device pixels.
 */
#include "controls/button/buttonpicture.h"

#include <QPaintDevice>
#include <QPainter>

ButtonPicture ButtonPicture::fromBitmap(const QImage &bitmap)
{
    ButtonPicture picture;
    if (bitmap.isNull())
        return picture;
    picture.m_kind = Kind::Bitmap;
    // Stored as RGB32, so any alpha is dropped and a bitmap draws as an opaque block; the size is
    // the same before and after the conversion.
    picture.m_bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
    picture.m_size = bitmap.size();
    return picture;
}

ButtonPicture ButtonPicture::fromIcon(const QIcon &icon)
{
    ButtonPicture picture;
    if (icon.isNull())
        return picture;
    picture.m_kind = Kind::Icon;
    picture.m_icon = icon;
    const QList<QSize> sizes = icon.availableSizes();
    // An icon that lists no sizes is taken as 32 by 32.
    picture.m_size = sizes.isEmpty() ? QSize(32, 32) : sizes.first();
    return picture;
}

ButtonPicture ButtonPicture::other(QSize size)
{
    ButtonPicture picture;
    picture.m_kind = Kind::Other;
    picture.m_size = size;
    return picture;
}

bool ButtonPicture::operator==(const ButtonPicture &other) const
{
    // Two default pictures are equal, since both are None with the same unset size.
    if (m_kind != other.m_kind || m_size != other.m_size)
        return false;
    switch (m_kind) {
    case Kind::Bitmap:
        return m_bitmap == other.m_bitmap;
    case Kind::Icon:
        // Icons match by cache key, so copies of one icon compare equal without their images being
        // compared.
        return m_icon.cacheKey() == other.m_icon.cacheKey();
    case Kind::None:
    case Kind::Other:
        return true;
    }
    return true;
}

void DrawDisabledPicture(QPainter &painter, const ButtonPicture &picture, int x, int y, int w,
                         int h)
{
    QImage source;
    switch (picture.kind()) {
    case ButtonPicture::Kind::Bitmap:
        source = picture.bitmap().convertToFormat(QImage::Format_RGB32);
        break;
    case ButtonPicture::Kind::Icon:
        // Rendered at the painter's device pixel ratio: a 32 by 32 icon on a ratio-2 surface gives
        // a 64 by 64 image, which drawImage then scales into the w by h rectangle.
        source = picture.icon()
                     .pixmap(picture.size(), devicePixelRatioOf(painter))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32);
        break;
    case ButtonPicture::Kind::None:
    case ButtonPicture::Kind::Other:
        return;
    }
    if (source.isNull() || w <= 0 || h <= 0)
        return;
    // Each pixel becomes the integer mean of its three channels; an icon keeps its alpha.
    for (int r = 0; r < source.height(); ++r) {
        auto *line = reinterpret_cast<QRgb *>(source.scanLine(r));
        for (int c = 0; c < source.width(); ++c) {
            const QRgb p = line[c];
            // For (30, 60, 91) the sum 181 divides to 60, dropping the remainder.
            const int grey = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
            line[c] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
    painter.drawImage(QRect(x, y, w, h), source);
}

qreal devicePixelRatioOf(const QPainter &painter)
{
    const QPaintDevice *device = painter.device();
    return device ? device->devicePixelRatioF() : 1.0;
}
