/*
 * Draws the command pictures as vector paths in a 16-unit square. commandIcon hands drawIcon to a
 * PaintedIconEngine, which scales the painter to each size asked for. commandBitmap draws at 16
 * pixels on white and drops alpha.
 */
#include "look/commandicons.h"

#include "look/paintedicon.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int Side = 16;

void drawIcon(QPainter &p, CommandIcon which)
{
    // Antialiasing softens edges; on the bitmap they blend into the white filled first.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor green(0x2E, 0x9D, 0x3A);
    const QColor red(0xC8, 0x2A, 0x2A);
    const QColor blue(0x2F, 0x6D, 0xB5);
    const QColor dark(0x40, 0x40, 0x40);
    switch (which) {
    // A right-pointing green triangle filled without an outline.
    case CommandIcon::Start: {
        QPainterPath triangle;
        triangle.moveTo(4, 2);
        triangle.lineTo(14, 8);
        triangle.lineTo(4, 14);
        triangle.closeSubpath();
        p.fillPath(triangle, green);
        break;
    }
    // A red rounded square with no outline.
    case CommandIcon::Stop:
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
        break;
    case CommandIcon::Edit: {
        // The wide orange stroke is the pencil body; its flat cap ends the line exactly at its
        // endpoints.
        p.setPen(QPen(QColor(0xE0, 0xA0, 0x20), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, 12), QPointF(12.5, 3.5));
        // A dark tip below the body and a blue base line along the bottom edge.
        p.setPen(QPen(dark, 1.2));
        p.drawLine(QPointF(2, 14), QPointF(4, 12));
        p.setPen(QPen(blue, 1.5));
        p.drawLine(QPointF(2, 15), QPointF(14, 15));
        break;
    }
    // Help and About share the blue disc and differ only in the letter drawn on it.
    case CommandIcon::Help:
    case CommandIcon::About: {
        p.setPen(Qt::NoPen);
        p.setBrush(blue);
        p.drawEllipse(QRectF(1, 1, 14, 14));
        QFont font = p.font();
        font.setBold(true);
        // The pixel size is in design units, so the letter grows with the engine's scale.
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter,
                   which == CommandIcon::Help ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    // A light door outline at the left with a red arrow leaving it to the right, its head two
    // lines meeting at (14, 8).
    case CommandIcon::Exit:
        p.setPen(QPen(dark, 1.5));
        p.setBrush(QColor(0xF0, 0xF0, 0xF0));
        p.drawRect(QRectF(2, 2, 8, 12));
        p.setPen(QPen(red, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 8), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
        break;
    // A green plus sign from two crossing strokes.
    case CommandIcon::Add:
        p.setPen(QPen(green, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(8, 2), QPointF(8, 14));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        break;
    // Delete and Cancel share the red cross; Delete adds a dark line along the bottom.
    case CommandIcon::Delete:
    case CommandIcon::Cancel:
        p.setPen(QPen(red, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        if (which == CommandIcon::Delete) {
            p.setPen(QPen(dark, 1));
            p.drawLine(QPointF(2, 15.5), QPointF(14, 15.5));
        }
        break;
    case CommandIcon::Save:
        // The 1-unit pen centred on 1.5 covers exactly the pixel column and row 1 at 16 pixels.
        p.setPen(QPen(QColor(0x1F, 0x4E, 0x86), 1));
        p.setBrush(blue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        // Without a pen the two inner rectangles are bare fills: white at the top, grey at the
        // bottom.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 2, 8, 5));
        p.setBrush(QColor(0xD0, 0xD0, 0xD0));
        p.drawRect(QRectF(4, 10, 8, 4));
        break;
    // A green tick drawn as one stroked path with round joins and caps.
    case CommandIcon::Ok: {
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        p.setPen(QPen(green, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        break;
    }
    }
}

QImage render(CommandIcon which, const QColor &background)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // The background is filled before painting, so the bitmap keeps no transparent pixels.
    image.fill(background);
    QPainter painter(&image);
    drawIcon(painter, which);
    return image;
}

} // namespace

QIcon commandIcon(CommandIcon which)
{
    // The only size offered is 16 by 16, but the engine still draws at whatever size is asked for.
    return paintedIcon([which](QPainter &painter) { drawIcon(painter, which); }, Side,
                       {QSize(Side, Side)});
}

QImage commandBitmap(CommandIcon which)
{
    // Converting to RGB32 drops alpha and leaves white where nothing was drawn.
    return render(which, Qt::white).convertToFormat(QImage::Format_RGB32);
}
