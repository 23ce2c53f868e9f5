/*
 * Keeps one antialiased image of the letter layers, made again when the look changes or when the
 * widget is shown at another pixel ratio. Each paint centres that image on a light half and a dark
 * half without drawing the letters again.
 */
#include "letterpreview.h"

#include "letterpath.h"

#include <QFontMetricsF>
#include <QPainter>

const QColor LetterPreview::Light(244, 244, 244);
const QColor LetterPreview::Dark(30, 30, 30);

LetterPreview::LetterPreview(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize LetterPreview::sizeHint() const
{
    return {360, 72};
}

void LetterPreview::setLook(const Look &look)
{
    // An equal look keeps the image and skips the repaint.
    if (look == m_look)
        return;
    m_look = look;
    drawLetters();
    update();
}

void LetterPreview::drawLetters()
{
    const QFontMetricsF metrics(m_look.font);
    const QPainterPath path = letterPath(m_look.text, m_look.font, QPointF(0, metrics.ascent()));
    const LetterLayers layers = LetterLayers::around(path, m_look.outline, m_look.shadow);
    const QRect area = layers.bounds().toAlignedRect().adjusted(-1, -1, 1, 1);
    m_pixelRatio = devicePixelRatioF();
    // Empty text gives an empty area and a null image, which paintEvent takes as nothing to draw.
    m_letters = area.isEmpty() ? QImage() : smoothLayers(layers, m_look.colors, area, m_pixelRatio);
}

void LetterPreview::showEvent(QShowEvent *event)
{
    // Shown on a screen of another pixel ratio than it was drawn for.
    if (m_pixelRatio != devicePixelRatioF())
        drawLetters();
    QWidget::showEvent(event);
}

void LetterPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect light(0, 0, width() / 2, height());
    // The dark half takes the odd pixel: a width of 361 gives a light half of 180 and a dark half
    // of 181 starting at x 180.
    const QRect dark(light.right() + 1, 0, width() - light.width(), height());
    painter.fillRect(light, Light);
    painter.fillRect(dark, Dark);
    if (m_letters.isNull())
        return;
    // The letters in the middle of each half; what does not fit is cut.
    const QSizeF size = QSizeF(m_letters.size()) / m_letters.devicePixelRatio();
    for (const QRect &half : {light, dark}) {
        painter.save();
        painter.setClipRect(half);
        painter.drawImage(QPointF(half.center()) - QPointF(size.width(), size.height()) / 2,
                          m_letters);
        painter.restore();
    }
}
