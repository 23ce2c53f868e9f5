#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>

// An icon drawn by code at whatever size and scale it is asked for, so that it is as sharp as the
// text beside it on a screen of any pixel density. The painter draws into a square of designSide
// units; drawing at another size scales it.
class PaintedIconEngine final : public QIconEngine
{
public:
    using Painter = std::function<void(QPainter &)>;

    // sizes: the sizes the icon says it has, the first being its own.
    PaintedIconEngine(Painter painter, int designSide, QList<QSize> sizes);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;

private:
    QImage render(QSize size) const;

    Painter m_painter;
    int m_designSide;
    QList<QSize> m_sizes;
};

QIcon paintedIcon(PaintedIconEngine::Painter painter, int designSide, QList<QSize> sizes);
