// Every style of the button in every look, with and without a picture, in one picture.

#include "tools/gallery/gallery.h"

#include "controls/button/tavibutton.h"
#include "look/commandicons.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

// Looks is in the same order as LookNames, so a column's header and its rendered look match: c % 5
// indexes both.
enum class Look { Normal, Hot, Down, Focused, Disabled };
constexpr std::array<Look, 5> Looks = {Look::Normal, Look::Hot, Look::Down, Look::Focused,
                                       Look::Disabled};
const QStringList LookNames = {QStringLiteral("Normal"), QStringLiteral("Hot"),
                               QStringLiteral("Down"), QStringLiteral("Focused"),
                               QStringLiteral("Disabled")};
// Cell size in pixels; each column and row advances by the cell plus Gap, while LabelW and HeaderH
// reserve the left label column and the top header strip.
constexpr int CellW = 104;
constexpr int CellH = 30;
constexpr int Gap = 6;
constexpr int LabelW = 60;
constexpr int HeaderH = 20;

// Renders one button on its own short-lived host, driving it into the look with synthetic events
// before taking its snapshot.
QImage render(int style, Look look, bool withPicture)
{
    QWidget host;
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
    host.setPalette(palette);
    auto *button = new TaviButton(&host);
    button->setButtonStyle(style);
    button->setCaption(QStringLiteral("&Start"));
    if (withPicture) {
        button->setPicture(ButtonPicture::fromIcon(commandIcon(CommandIcon::Start)));
        button->setPictureSize(1);
    }
    button->setGeometry(0, 0, CellW, CellH);
    const QPointF inside(CellW / 2.0, CellH / 2.0);
    QMouseEvent move(QEvent::MouseMove, inside, inside, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QEvent activate(QEvent::WindowActivate);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    switch (look) {
    case Look::Normal:
        break;
    case Look::Hot:
        QApplication::sendEvent(button, &move);
        break;
    // Down sends the move first, so the pressed button is also under the pointer.
    case Look::Down:
        QApplication::sendEvent(button, &move);
        QApplication::sendEvent(button, &press);
        break;
    // The host receives WindowActivate before the focus event, so the button gains focus inside an
    // active window.
    case Look::Focused:
        QApplication::sendEvent(&host, &activate);
        QApplication::sendEvent(button, &focusIn);
        break;
    case Look::Disabled:
        button->setEnabled(false);
        break;
    }
    return button->snapshot();
}

} // namespace

QImage buttonGallery()
{
    // The five looks without a picture come first, then the same five with one: 10 columns.
    const int columns = int(Looks.size()) * 2;
    // The height has room for 16 style rows; for example, the width is 60 + 10 × 110 = 1160 and
    // the height is 20 + 16 × 36 = 596.
    QImage gallery(LabelW + columns * (CellW + Gap), HeaderH + 16 * (CellH + Gap),
                   QImage::Format_RGB32);
    gallery.fill(QColor(0xF4, 0xF4, 0xF4));
    QPainter painter(&gallery);
    painter.setPen(Qt::black);
    for (int c = 0; c < columns; ++c) {
        // Column 7 is named "Down + pic": 7 % 5 = 2 picks Down, and 7 >= 5 adds the suffix.
        const QString name = LookNames.at(c % int(Looks.size())) +
                             (c >= int(Looks.size()) ? QStringLiteral(" + pic") : QString());
        painter.drawText(QRect(LabelW + c * (CellW + Gap), 0, CellW, HeaderH), Qt::AlignCenter,
                         name);
    }
    for (int style = 0; style < ButtonStyleCount; ++style) {
        const int y = HeaderH + style * (CellH + Gap);
        painter.drawText(QRect(0, y, LabelW, CellH), Qt::AlignCenter,
                         QStringLiteral("Style %1").arg(style));
        for (int c = 0; c < columns; ++c) {
            const Look look = Looks.at(std::size_t(c) % Looks.size());
            // Each cell is a fresh render, so no hover, press or focus state carries over from one
            // look to the next.
            const QImage cell = render(style, look, c >= int(Looks.size()));
            painter.drawImage(LabelW + c * (CellW + Gap), y, cell);
        }
    }
    painter.end();
    return gallery;
}
