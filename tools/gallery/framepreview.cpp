// A few frames side by side: the three caption places with rounded and square corners, the
// style 0 preset, no caption, a caption too long for its frame, and the program's own frames.

#include "tools/gallery/gallery.h"

#include "controls/frame/orlaframes.h"
#include "look/frameinstances.h"
#include "platform/colorvalue.h"

#include <QPainter>

namespace {

// A frame in colours that cannot be mistaken for one another and a fixed font, on a host window
// of its own.
struct Sample
{
    QWidget host;
    OrlaFrames *frame = new OrlaFrames(&host);

    Sample(const QString &caption, qint32 alignment, QSize size, bool rounded = true)
    {
        frame->resize(size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9);
        frame->setFontFrom(font);
        frame->setBackColor(ColorValue::rgb(0, 160, 0));
        frame->setFillColor(ColorValue::rgb(255, 255, 255));
        frame->setFrameColor(ColorValue::rgb(0, 0, 255));
        frame->setTextColor(ColorValue::rgb(255, 0, 0));
        frame->setRoundedCorner(rounded);
        frame->setAlignment(alignment);
        frame->setCaption(caption);
    }
};

} // namespace

QImage framePreview()
{
    QImage sheet(640, 560, QImage::Format_RGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int slot = 0;
    const auto place = [&](const OrlaFrames &frame) {
        painter.drawImage(QPoint(10 + (slot % 3) * 210, 10 + (slot / 3) * 110), frame.surface());
        ++slot;
    };
    const QString captions[] = {QStringLiteral("Left caption"), QStringLiteral("Right caption"),
                                QStringLiteral("Centred caption")};
    for (int rounded = 1; rounded >= 0; --rounded) {
        for (int alignment = 0; alignment < 3; ++alignment) {
            Sample f(captions[alignment], alignment, QSize(200, 100), rounded != 0);
            place(*f.frame);
        }
    }
    {
        Sample f(QStringLiteral("Style 0 preset"), 0, QSize(200, 100));
        f.frame->setStyleIndex(0);
        place(*f.frame);
    }
    {
        Sample f(QString(), 0, QSize(200, 100));
        place(*f.frame);
    }
    {
        Sample f(QStringLiteral("A caption far too long"), 1, QSize(80, 100));
        place(*f.frame);
    }
    QWidget host;
    for (int i = 0; i < 4; ++i) {
        OrlaFrames *frame = i < 2 ? OrlaFramesInstances::makeKindPanelFrame(&host, i * 2)
                                  : (i == 2 ? OrlaFramesInstances::makeSettingsFrame(&host)
                                            : OrlaFramesInstances::makeAboutFrame(&host));
        frame->resize(200, 100);
        // A frame that was never shown gets its resize when it is first drawn.
        painter.drawImage(QPoint(10 + (slot % 3) * 210, 10 + (slot / 3) * 110),
                          frame->grab().toImage());
        ++slot;
    }
    painter.end();
    return sheet;
}
