// How the button answers the mouse, the keyboard, focus and its host window.

#include "controls/button/tavibutton.h"

#include "controls/kit/inputcodes.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <cmath>

namespace {

using namespace InputCodes;

// Codes in InputCodes' numbering, as buttonCode and shiftCode return them. LeftButton is the code
// compared against for the primary button. ShiftAlt is the modifier code that the Alt+Space case
// below checks for. KeySpace is the key code sent with KeyUp when Space comes up.
constexpr int LeftButton = 1;
constexpr int ShiftAlt = 4;
constexpr int KeySpace = 32;

} // namespace

bool TaviButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const auto *shortcut = static_cast<QShortcutEvent *>(event);
        // An id of 0 means no access-key shortcut is registered, so it is never matched. A
        // matching shortcut is consumed here and not passed on to QWidget::event.
        if (shortcut->shortcutId() == m_accessKeyShortcut && m_accessKeyShortcut != 0) {
            AccessKeyPress(m_accessKey.unicode());
            return true;
        }
        break;
    }
    // A new parent can mean a new top-level window, so the activation filter is moved to it.
    case QEvent::ParentChange:
        watchHost();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A button that is a window of its own is its own host.
        if (isWindow())
            hostActivated(event->type() == QEvent::WindowActivate);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Activation of the host window arrives here through the filter that watchHost installs. When the
// button is its own window, event() handles activation instead, so it is not reported twice.
bool TaviButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedHost && watched != this) {
        if (event->type() == QEvent::WindowActivate)
            hostActivated(true);
        else if (event->type() == QEvent::WindowDeactivate)
            hostActivated(false);
    }
    return QWidget::eventFilter(watched, event);
}

// A palette change goes through hostFlagChanged, which repaints only while enabled and with the
// pointer outside. Enabled and font changes always repaint.
void TaviButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        emit PropertyChanged(QStringLiteral("Enabled"));
        Redraw();
        break;
    case QEvent::FontChange:
        emit PropertyChanged(QStringLiteral("Font"));
        Redraw();
        break;
    case QEvent::PaletteChange:
        hostFlagChanged(QStringLiteral("BackColor"));
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void TaviButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintButton(painter);
}

void TaviButton::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, so the new size is in place when resizeHandling checks the
    // minimum and rebuilds the mask.
    QWidget::resizeEvent(event);
    resizeHandling();
}

void TaviButton::showEvent(QShowEvent *event)
{
    // The host is looked up again on every show, and the content is laid out before the first
    // paint if that has not happened yet.
    watchHost();
    if (!m_laidOut)
        layOut();
    QWidget::showEvent(event);
}

// Moves the activation filter from the previous host window to the current one; the button never
// filters itself. m_isHostActive is seeded from the new host, because its next activation event
// may be a long way off.
void TaviButton::watchHost()
{
    QWidget *host = window();
    if (host == m_watchedHost)
        return;
    if (m_watchedHost && m_watchedHost != this)
        m_watchedHost->removeEventFilter(this);
    m_watchedHost = host;
    if (host != this)
        host->installEventFilter(this);
    m_isHostActive = host->isActiveWindow();
}

void TaviButton::hostActivated(bool active)
{
    if (active) {
        m_isHostActive = true;
        m_state = ButtonState::Normal;
        if (m_shownAsDefault)
            Redraw();
        Redraw();
    } else {
        m_isMouseDown = false;
        m_isSpaceDown = false;
        m_hasFocus = false;
        m_isHostActive = false;
        m_state = ButtonState::Normal;
        Redraw();
    }
}

void TaviButton::hostFlagChanged(const QString &name)
{
    // m_shownAsDefault is refreshed from m_displayAsDefault on every call, whatever the name. The
    // repaint is skipped while the pointer is inside.
    m_shownAsDefault = m_displayAsDefault;
    if (isEnabled() && !m_isMouseInside &&
        (name == QLatin1String("DisplayAsDefault") || name == QLatin1String("BackColor")))
        Redraw();
}

bool TaviButton::isOverButton(QPointF pos) const
{
    // Flooring, not truncation, puts a fractional position in the pixel that holds it: (-0.5, 3.2)
    // gives (-1, 3), which is outside, where truncation would give (0, 3). The test uses the
    // style's shape, so corners that a shaped style cuts away do not count.
    const QPoint pixel(int(std::floor(pos.x())), int(std::floor(pos.y())));
    return styleRegion(m_buttonStyle, width(), height()).contains(pixel);
}

void TaviButton::pointerEntered()
{
    // This runs after every move, so the guard makes MouseEnter fire once per entry. While Space
    // holds the button down, its Down look is kept.
    if (m_isMouseInside)
        return;
    m_isMouseInside = true;
    if (!m_isSpaceDown)
        m_state = ButtonState::Hot;
    Redraw();
    emit MouseEnter();
}

void TaviButton::pointerLeft()
{
    // While Space is held, the pointer leaving neither changes the look nor sends MouseLeave.
    // m_isMouseInside is still cleared, so the later Space release picks Normal.
    m_isMouseInside = false;
    if (m_isSpaceDown)
        return;
    if (isEnabled())
        m_state = ButtonState::Normal;
    Redraw();
    emit MouseLeave();
}

void TaviButton::enterEvent(QEnterEvent *event)
{
    // The pointer can come in without a move: a window opened or moved away from over the
    // button, or the pointer back from another window at the very pixel it left from.
    if (isOverButton(event->position()))
        pointerEntered();
    QWidget::enterEvent(event);
}

void TaviButton::leaveEvent(QEvent *event)
{
    pointerLeft();
    QWidget::leaveEvent(event);
}

void TaviButton::mousePressEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    onMouseDown(buttonCode(event->button()), shiftCode(event->modifiers()), float(pos.x()),
                float(pos.y()));
}

void TaviButton::onMouseDown(int button, int shift, float x, float y)
{
    // The press of every button is recorded for onDoubleClick to replay. Only a left press takes
    // focus, sets Down (and only while the pointer is inside) and emits MouseDown.
    m_pressButton = button;
    m_pressShift = shift;
    m_pressX = x;
    m_pressY = y;
    showHandCursor();
    if (button != LeftButton)
        return;
    m_hasFocus = true;
    m_isMouseDown = true;
    if (m_isMouseInside)
        m_state = ButtonState::Down;
    Redraw();
    emit MouseDown(button, shift, x, y);
}

void TaviButton::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    // Handlers of the signals emitted below may delete the button; the QPointer tells whether it
    // still exists.
    const QPointer<TaviButton> self(this);
    onMouseMove(buttonsCode(event->buttons()), shiftCode(event->modifiers()), float(pos.x()),
                float(pos.y()), pos);
    // After the move itself: the pointer counts as having entered.
    if (self)
        pointerEntered();
}

void TaviButton::onMouseMove(int button, int shift, float x, float y, QPointF pos)
{
    // button is the mask of all held buttons. Leaving the shaped region clears m_isMouseInside and
    // emits MouseLeave. Inside it, a held mouse wins over Space when choosing between Down and
    // Hot.
    if (!isOverButton(pos)) {
        m_isMouseInside = false;
        emit MouseLeave();
    }
    if (m_isMouseInside) {
        showHandCursor();
        if (m_isMouseDown)
            m_state = ButtonState::Down;
        else if (!m_isSpaceDown)
            m_state = ButtonState::Hot;
        Redraw();
    }
    emit MouseMove(button, shift, x, y);
}

void TaviButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF pos = event->position();
    onMouseUp(buttonCode(event->button()), shiftCode(event->modifiers()), float(pos.x()),
              float(pos.y()));
}

void TaviButton::onMouseUp(int button, int shift, float x, float y)
{
    showHandCursor();
    if (button == LeftButton) {
        m_isMouseDown = false;
        // Only a left release strictly inside the rectangle presses: with a width of 80, neither x
        // = 0 nor x = 80 does. If press() leaves the button deleted, MouseUp is not emitted.
        if (x > 0 && x < width() && y > 0 && y < height()) {
            const QPointer<TaviButton> self(this);
            press();
            if (!self)
                return;
        }
    }
    emit MouseUp(button, shift, x, y);
}

void TaviButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        onDoubleClick();
}

void TaviButton::onDoubleClick()
{
    // Qt sends a double-click in place of the second press. The first press's stored button, shift
    // and position are therefore replayed through onMouseDown, and listeners see MouseDown again
    // and then DblClick.
    showHandCursor();
    if (m_pressButton != LeftButton)
        return;
    m_state = ButtonState::Down;
    Redraw();
    const QPointer<TaviButton> self(this);
    onMouseDown(m_pressButton, m_pressShift, m_pressX, m_pressY);
    if (self)
        emit DblClick();
}

void TaviButton::keyPressEvent(QKeyEvent *event)
{
    const int shift = shiftCode(event->modifiers());
    switch (event->key()) {
    // Return and Enter emit Click at once, without the Down look that Space gives.
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QPointer<TaviButton> self(this);
        emit Click();
        if (!self)
            return;
        break;
    }
    case Qt::Key_Space:
        // Nothing here happens while the mouse holds the button down. In check-box mode the value
        // flips on the press itself, and no Down look is drawn.
        if (!m_isMouseDown) {
            if (shift == ShiftAlt)
                return; // Alt+Space belongs to the window menu.
            m_isSpaceDown = true;
            if (m_checkBoxMode) {
                m_value = !m_value;
            } else {
                m_state = ButtonState::Down;
                Redraw();
            }
        }
        // Another widget holding the mouse lets it go.
        if (QWidget *grabber = QWidget::mouseGrabber(); grabber && grabber != this)
            grabber->releaseMouse();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        break;
    default:
        // Unhandled keys are ignored so they travel on to the parent, yet KeyDown is still emitted
        // for them.
        event->ignore();
        emit KeyDown(keyCode(event), shift);
        return;
    }
    event->accept();
    emit KeyDown(keyCode(event), shift);
}

void TaviButton::keyReleaseEvent(QKeyEvent *event)
{
    // Held keys repeat their presses only.
    if (event->isAutoRepeat() || event->key() != Qt::Key_Space) {
        event->ignore();
        return;
    }
    onSpaceUp(shiftCode(event->modifiers()));
}

void TaviButton::onSpaceUp(int shift)
{
    // A Space that went down elsewhere, or as Alt+Space, clicks nothing when it comes up.
    if (!m_isSpaceDown && !m_isMouseDown) {
        emit KeyUp(KeySpace, shift);
        return;
    }
    const QPointer<TaviButton> self(this);
    // With the mouse still held inside, the click is left to the mouse release and the Down look
    // stays.
    if (m_isMouseInside && m_isMouseDown) {
        m_state = ButtonState::Down;
        Redraw();
    } else {
        m_state = m_isMouseInside ? ButtonState::Hot : ButtonState::Normal;
        Redraw();
        emit Click();
        if (!self)
            return;
    }
    emit KeyUp(KeySpace, shift);
    if (!self)
        return;
    // The flags are cleared only after KeyUp, so its handlers still see the key as down.
    m_isSpaceDown = false;
    m_isMouseDown = false;
}

void TaviButton::focusInEvent(QFocusEvent *event)
{
    m_hasFocus = true;
    // Gaining focus while the mouse is held outside keeps the current state.
    if (m_isMouseInside)
        m_state = ButtonState::Hot;
    else if (!m_isMouseDown)
        m_state = ButtonState::Normal;
    // Repaint so the focus marks show at once.
    Redraw();
    QWidget::focusInEvent(event);
}

void TaviButton::focusOutEvent(QFocusEvent *event)
{
    m_hasFocus = false;
    m_isMouseDown = false;
    m_isSpaceDown = false;
    // The state is Hot only when the host window is active and the pointer is over the button. The
    // held mouse and Space are dropped, so a later Space release sends no Click.
    m_state = (m_isHostActive && m_isMouseInside) ? ButtonState::Hot : ButtonState::Normal;
    Redraw();
    if (m_shownAsDefault)
        Redraw();
    QWidget::focusOutEvent(event);
}
