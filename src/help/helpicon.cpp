#include "helpicon.h"

#include "look/programicon.h"

#include <QPainter>
#include <QPainterPath>

void paintHelpPicture(QPainter &painter, qreal size)
{
    paintProgramPicture(painter, size);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    // The disc, ringed in white so that it stands off the veil.
    const QPointF centre(23, 23);
    painter.setPen(QPen(Qt::white, 1.2));
    painter.setBrush(QColor(30, 100, 200));
    painter.drawEllipse(centre, 8.4, 8.4);

    // The question mark: a hook and a dot.
    QPainterPath hook;
    hook.moveTo(20.2, 20.2);
    hook.arcTo(QRectF(20.2, 17.4, 5.6, 5.6), 180, -230);
    hook.quadTo(23, 23.2, 23, 24.6);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(23, 27.9), 1.25, 1.25);
    painter.restore();
}
