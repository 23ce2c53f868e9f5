/*
 * Draws an icon on demand from a painting function written for a square of designSide units.
 * render scales the painter to the target size, pixmap adds the style's mode variants, and paint
 * draws at the device's pixel ratio. A QIcon takes ownership of each engine, and clone copies the
 * function and sizes.
 */
#include "look/paintedicon.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <utility>

PaintedIconEngine::PaintedIconEngine(Painter painter, int designSide, QList<QSize> sizes)
    : m_painter(std::move(painter))
    , m_designSide(designSide)
    , m_sizes(std::move(sizes))
{}

QImage PaintedIconEngine::render(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // An empty size returns the empty image at once, before any painter is opened on it.
    if (size.isEmpty())
        return image;
    QPainter painter(&image);
    // For example, 32 by 32 with a design side of 16 scales by 2 on each axis.
    painter.scale(qreal(size.width()) / m_designSide, qreal(size.height()) / m_designSide);
    m_painter(painter);
    return image;
}

QPixmap PaintedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    QPixmap pixmap = QPixmap::fromImage(render(size));
    // Disabled, Active and Selected variants come from the style, which exists only under a
    // QApplication. Under any other application the plain picture is returned.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
    }
    return pixmap;
}

void PaintedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                              QIcon::State state)
{
    // Drawn at the pixels of the device, whatever its scale.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // At ratio 2 a 16 by 16 rect is rendered at 32 by 32; setting the ratio makes that pixmap fill
    // the rect at full device resolution.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, drawn);
}

QIconEngine *PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(m_painter, m_designSide, m_sizes);
}

QList<QSize> PaintedIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    // The same sizes are given for every mode and state.
    return m_sizes;
}

QString PaintedIconEngine::key() const
{
    return QStringLiteral("PaintedIconEngine");
}

QIcon paintedIcon(PaintedIconEngine::Painter painter, int designSide, QList<QSize> sizes)
{
    return QIcon(new PaintedIconEngine(std::move(painter), designSide, std::move(sizes)));
}
