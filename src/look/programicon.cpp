/*
 * Draws the program's pictures in a 32-unit design square scaled to the requested size.
 * paintProgramPicture is the single drawing; programPicture renders it into a transparent pixmap,
 * programIcon hands it to a painted icon engine, and makerLogo frames a 32-pixel copy in a
 * 44-pixel rounded tile.
 */
#include "look/programicon.h"

#include "look/paintedicon.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// A transparent pixmap of size by size device-independent pixels at the ratio, and a painter
// on it that draws in those pixels.
QPixmap scaledPixmap(int size, qreal devicePixelRatio)
{
    // QSize times a ratio rounds each side, so 44 at ratio 1.5 gives 66 device pixels; with the
    // ratio set, painters still work in 44 units.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's pixels are undefined, so it is filled first to leave undrawn corners
    // see-through.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QPixmap programPicture(int size, qreal devicePixelRatio)
{
    QPixmap pixmap = scaledPixmap(size, devicePixelRatio);
    QPainter painter(&pixmap);
    paintProgramPicture(painter, size);
    return pixmap;
}

void paintProgramPicture(QPainter &painter, qreal size)
{
    // Saving and restoring the painter state gives the caller back its painter with no scale or
    // hint changes.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // With a size of 16 the scale is 0.5, so the disc's radius of 8 draws as 4 pixels.
    painter.scale(size / 32.0, size / 32.0);

    // The sun: a golden disc with eight rays.
    const QPointF centre(16, 14);
    painter.setPen(QPen(QColor(240, 160, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // The rays sit every 45 degrees and run from radius 10 to 14, clear of the disc of radius
        // 8.
        const double angle = i * std::numbers::pi / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * 10, centre + direction * 14);
    }
    // The focal point is set 2 units up and left of the centre, so the brightest spot is toward
    // the upper left.
    QRadialGradient sun(centre, 8, centre - QPointF(2, 2));
    sun.setColorAt(0, QColor(255, 236, 120));
    sun.setColorAt(1, QColor(245, 170, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sun);
    painter.drawEllipse(centre, 8, 8);

    // The veil: a soft violet wave across the lower half.
    QPainterPath veil;
    veil.moveTo(0, 20);
    veil.cubicTo(8, 15, 14, 25, 22, 19);
    veil.cubicTo(26, 16, 29, 17, 32, 18);
    veil.lineTo(32, 32);
    veil.lineTo(0, 32);
    veil.closeSubpath();
    // Alpha 200 lets the lower part of the sun show faintly through the veil where the two
    // overlap.
    painter.setBrush(QColor(90, 70, 170, 200));
    painter.drawPath(veil);
    painter.restore();
}

QIcon programIcon()
{
    // This must equal the 32 by which paintProgramPicture divides, so that the engine's design
    // square matches the drawing.
    constexpr int Design = 32;
    return paintedIcon([](QPainter &painter) { paintProgramPicture(painter, Design); }, Design,
                       {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)});
}

QPixmap makerLogo(qreal devicePixelRatio)
{
    QPixmap pixmap = scaledPixmap(44, devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 70, 170), 2));
    painter.setBrush(QColor(245, 240, 255));
    painter.drawRoundedRect(QRectF(1, 1, 42, 42), 8, 8);
    // 6 + 32 + 6 = 44 centres the picture in the tile; it shares the ratio, so it covers 32 units.
    painter.drawPixmap(6, 6, programPicture(32, devicePixelRatio));
    return pixmap;
}
