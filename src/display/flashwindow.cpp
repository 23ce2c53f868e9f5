#include "flashwindow.h"

#include "flashplacement.h"
#include "flashwindowaccessible.h"
#include "letterpath.h"
#include "settings/displaysettings.h"

#include "controls/kit/accessiblefactory.h"
#include "platform/colorvalue.h"
#include "platform/numbertext.h"
#include "platform/windowinputshape.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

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
    // No background fill before the paint: the backing store has cleared the window already.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // Created hidden and off the screen; the first message places it.
    move(-20000 / TwipsPerPixel, 0);
    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &FlashWindow::onShowTimeout);
    m_fade.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setWindowOpacity(value.toDouble()); });
    connect(&m_fade, &QVariantAnimation::finished, this, &FlashWindow::onFadeFinished);
    installAccessibleFactory<FlashWindow, FlashWindowAccessible>();
}

FlashWindow::Surface FlashWindow::primarySurface()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    return {screen ? screen->geometry() : QRect(0, 0, 1024, 768), false, screen};
}

void FlashWindow::present(const QString &message, const Surface &surface)
{
    m_message = message;
    m_fade.stop();
    m_fadingOut = false;
    readFont();
    readLook();

    const QRect screenRect = surface.screen;
    measureLetters();
    const QSizeF textTwips(m_letters.advance * TwipsPerPixel, m_metrics->height() * TwipsPerPixel);
    int location = m_settings.location();
    if (location < 0 || location > 4)
        location = MiddleOfTheScreen; // a message that is drawn must be seen
    const QPointF corner =
        *flashPlacement(location, QSizeF(screenRect.size()) * TwipsPerPixel, textTwips);
    m_letterOrigin = QPointF(screenRect.topLeft()) + corner / TwipsPerPixel + QPointF(10, 10);
    shapeLetters(m_letterOrigin, screenRect, surface.composited);

    m_shownClock.start();
    armShowTime();
    m_showing = true;
    if (m_letters.shape.isEmpty()) {
        // No letter outlines (a message of spaces): nothing is shown, the show time still runs.
        hide();
        return;
    }
    if (surface.qscreen && surface.qscreen != screen())
        setScreen(surface.qscreen);
    setGeometry(m_letters.area);
    if (m_letters.composited)
        drawSmoothLetters();
    setMask(m_letters.shape);
    fadeIn();
    show();
    raise();
    applyInputShape();
    if (announces()) {
        // An alert named by the message: a screen reader speaks it as it appears.
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleEvent alert(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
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

void FlashWindow::readLook()
{
    m_show = m_settings.showSettings();
    m_colors.letters = ColorValue::toColor(m_settings.color());
    m_colors.outline = ColorValue::toColor(m_show.outlineColor);
    m_colors.shadow = ColorValue::toColor(m_show.shadowColor);
}

void FlashWindow::measureLetters()
{
    if (m_letters.measured && m_letters.text == m_message && m_letters.font == m_font)
        return;
    m_letters.measured = true;
    m_letters.text = m_message;
    m_letters.font = m_font;
    m_letters.advance = m_metrics->horizontalAdvance(m_message);
    m_letters.shaped = false;
}

void FlashWindow::shapeLetters(const QPointF &origin, const QRect &screenRect, bool composited)
{
    const int outline = std::clamp(m_show.outline, 0, ShowSettings::MaxOutline);
    const int shadow = std::clamp(m_show.shadow, 0, ShowSettings::MaxShadow);
    if (m_letters.shaped && m_letters.origin == origin && m_letters.screen == screenRect &&
        m_letters.outlineWidth == outline && m_letters.shadow == shadow &&
        m_letters.composited == composited)
        return;
    // The letters' outline, laid out where they start.
    const QPainterPath letters =
        letterPath(m_message, m_font, origin + QPointF(0, m_metrics->ascent()));
    m_letters.layers = LetterLayers::around(letters, outline, shadow);
    // Only what lies on the screen is shaped; letters beyond its edges are not seen anyway. Smooth
    // edges reach into the pixels around the outline.
    QRect area = m_letters.layers.bounds().toAlignedRect();
    if (composited)
        area.adjust(-1, -1, 1, 1);
    m_letters.area = area & screenRect;
    m_letters.regions = {};
    m_letters.shape = QRegion();
    if (!m_letters.area.isEmpty()) {
        m_letters.regions = LayerRegions::of(m_letters.layers, m_letters.area)
                                .translated(-m_letters.area.topLeft());
        m_letters.shape = m_letters.regions.all();
    }
    m_letters.origin = origin;
    m_letters.screen = screenRect;
    m_letters.outlineWidth = outline;
    m_letters.shadow = shadow;
    m_letters.composited = composited;
    m_letters.shaped = true;
    m_smooth.drawn = false;
}

void FlashWindow::drawSmoothLetters()
{
    const qreal ratio = devicePixelRatioF();
    if (m_smooth.drawn && m_smooth.colors == m_colors && m_smooth.pixelRatio == ratio)
        return;
    m_smooth.image = smoothLayers(m_letters.layers, m_colors, m_letters.area, ratio);
    m_smooth.colors = m_colors;
    m_smooth.pixelRatio = ratio;
    m_smooth.drawn = true;
    // The window is shaped to every pixel the smooth edges touch.
    m_letters.shape = touchedPixels(m_smooth.image);
}

QRegion FlashWindow::inputShape() const
{
    return m_letters.composited ? m_letters.regions.letters : m_letters.shape;
}

void FlashWindow::applyInputShape()
{
    QWindow *window = windowHandle();
    if (!window)
        return;
    if (m_letters.composited) {
        WindowInputShape::set(*window, m_letters.regions.letters);
        m_inputShaped = true;
    } else if (m_inputShaped) {
        WindowInputShape::reset(*window);
        m_inputShaped = false;
    }
}

void FlashWindow::fadeIn()
{
    if (!m_letters.composited || m_show.fadeMs <= 0) {
        if (windowOpacity() != 1.0)
            setWindowOpacity(1.0);
        return;
    }
    setWindowOpacity(0.0);
    m_fade.setDuration(m_show.fadeMs);
    m_fade.setStartValue(0.0);
    m_fade.setEndValue(1.0);
    m_fade.start();
}

void FlashWindow::paintEvent(QPaintEvent *)
{
    // The backing store clears a translucent window before the paint, so only what is drawn is
    // filled here, once.
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_letters.composited && m_smooth.drawn) {
        // The letters as drawn with smooth edges.
        painter.drawImage(QPoint(0, 0), m_smooth.image);
    } else {
        // The letters, outline and shadow in their colours, as the shape cuts them.
        m_letters.regions.paint(painter, m_colors);
    }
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
    if (m_showing && !m_fadingOut)
        armShowTime();
}

void FlashWindow::onShowTimeout()
{
    if (!m_showing || m_fadingOut)
        return;
    if (m_shownClock.elapsed() < hideAtSecond() * m_context.secondMs) {
        armShowTime();
        return;
    }
    finishShowing();
}

void FlashWindow::finishShowing()
{
    if (!m_letters.composited || m_show.fadeMs <= 0 || !isVisible()) {
        hideMessage();
        return;
    }
    m_fadingOut = true;
    m_fade.stop();
    m_fade.setDuration(m_show.fadeMs);
    m_fade.setStartValue(windowOpacity());
    m_fade.setEndValue(0.0);
    m_fade.start();
}

void FlashWindow::onFadeFinished()
{
    if (m_fadingOut)
        hideMessage();
}

void FlashWindow::hideMessage()
{
    m_fadingOut = false;
    m_showing = false;
    hide();
    emit messageHidden();
}

void FlashWindow::withdraw()
{
    m_showTimer.stop();
    m_fade.stop();
    m_fadingOut = false;
    m_showing = false;
    hide();
}
