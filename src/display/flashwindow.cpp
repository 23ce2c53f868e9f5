#include "flashwindow.h"

#include "flashplacement.h"
#include "lettershape.h"
#include "settings/displaysettings.h"

#include "platform/colorvalue.h"
#include "platform/numbertext.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

FlashWindow::FlashWindow(const AppContext &context, const DisplaySettings &settings)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
    , m_context(context)
    , m_settings(settings)
{
    setWindowTitle(QStringLiteral("Form1"));
    // A window with an alpha channel, clear but for the letters: a compositor that does not apply
    // the window's shape (XWayland on Sway or Weston) still shows the bare letters.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The paint covers the whole window: nothing is filled before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Created hidden and off the screen; the first message places it.
    move(-20000 / TwipsPerPixel, 0);
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &FlashWindow::onShowTimeout);
}

void FlashWindow::present(const QString &message)
{
    m_message = message;
    readFont();
    m_color = ColorValue::toColor(m_settings.color());

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    measureLetters();
    const QSizeF textTwips(m_letters.advance * TwipsPerPixel, m_metrics->height() * TwipsPerPixel);
    int location = m_settings.location();
    if (location < 0 || location > 4)
        location = MiddleOfTheScreen; // a message that is drawn must be seen
    const QPointF corner =
        *flashPlacement(location, QSizeF(screenRect.size()) * TwipsPerPixel, textTwips);
    m_letterOrigin = QPointF(screenRect.topLeft()) + corner / TwipsPerPixel + QPointF(10, 10);
    shapeLetters(m_letterOrigin, screenRect);

    m_shownClock.start();
    armShowTime();
    m_showing = true;
    if (m_letters.shape.isEmpty()) {
        // No letter outlines (a message of spaces): nothing is shown, the show time still runs.
        hide();
        return;
    }
    setGeometry(m_letters.area);
    setMask(m_letters.shape);
    show();
    raise();
    update();
}

void FlashWindow::readFont()
{
    // A size that is not a usable number leaves the previous one.
    const std::optional<double> size = NumberText::toNumber(m_settings.fontSizeText());
    const double pointSize = size && *size > 0 ? std::min(*size, MaxPointSize) : m_pointSize;
    const QString name = m_settings.fontName();
    if (m_metrics && name == m_fontName && pointSize == m_pointSize)
        return;
    m_fontName = name;
    m_pointSize = pointSize;
    m_font = QFont(name);
    m_font.setPointSizeF(m_pointSize);
    m_font.setWeight(QFont::Normal);
    m_font.setItalic(false);
    m_metrics.emplace(m_font);
}

void FlashWindow::measureLetters()
{
    if (m_letters.measured && m_letters.text == m_message && m_letters.font == m_font)
        return;
    m_letters.measured = true;
    m_letters.text = m_message;
    m_letters.font = m_font;
    m_letters.advance = m_metrics->horizontalAdvance(m_message);
    m_letters.outline = QPainterPath();
    m_letters.outline.addText(QPointF(0, m_metrics->ascent()), m_font, m_message);
    m_letters.shaped = false;
}

void FlashWindow::shapeLetters(const QPointF &origin, const QRect &screenRect)
{
    if (m_letters.shaped && m_letters.origin == origin && m_letters.screen == screenRect)
        return;
    const QPainterPath path = m_letters.outline.translated(origin);
    // Only what lies on the screen is shaped; letters beyond its edges are not seen anyway.
    m_letters.area = path.boundingRect().toAlignedRect() & screenRect;
    m_letters.shape =
        m_letters.area.isEmpty()
            ? QRegion()
            : LetterShape::regionOf(path, m_letters.area).translated(-m_letters.area.topLeft());
    m_letters.origin = origin;
    m_letters.screen = screenRect;
    m_letters.shaped = true;
}

void FlashWindow::paintEvent(QPaintEvent *)
{
    // The letters in the colour, as the shape cuts them. Around them the window stays as clear as
    // the backing store hands it over (it clears a translucent window before the paint), so
    // nothing is filled twice.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(mask());
    painter.fillRect(rect(), m_color);
}

qint64 FlashWindow::hideAtSecond() const
{
    // The message goes at the first whole second past the show time; at the first second when the
    // time is not a number or below zero.
    const double seconds = NumberText::toNumber(m_settings.showTimeText()).value_or(-1);
    if (seconds < 0)
        return 1;
    return qint64(std::min(std::floor(seconds), 1e9)) + 1;
}

void FlashWindow::armShowTime()
{
    const qint64 second = m_context.secondMs;
    const qint64 elapsed = m_shownClock.elapsed();
    const qint64 at = std::max(hideAtSecond(), elapsed / second + 1);
    const qint64 remaining = at * second - elapsed;
    m_showTimer.start(int(std::min<qint64>(remaining, std::numeric_limits<int>::max() / 2)));
}

void FlashWindow::onShowTimeChanged()
{
    if (m_showing)
        armShowTime();
}

void FlashWindow::onShowTimeout()
{
    if (!m_showing)
        return;
    if (m_shownClock.elapsed() < hideAtSecond() * m_context.secondMs) {
        armShowTime();
        return;
    }
    m_showing = false;
    hide();
    emit messageHidden();
}
