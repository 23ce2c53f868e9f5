/*
 * Spreads each message over flash windows, one for each chosen screen, kept in m_windows as a
 * window paired with the screen it was put on. showMessage asks chooseScreens for indexes into the
 * current screen list, trims or grows the window list to match, and presents the message in each
 * window. removeMessage drops them all. A window's hidden signal and the removal of a screen both
 * end in messageHidden, but only once no window is still showing.
 */
#include "flashhost.h"

#include "flashwindow.h"
#include "screenchoice.h"
#include "settings/displaysettings.h"

#include "platform/compositor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

FlashHost::FlashHost(const AppContext &context, const DisplaySettings &settings, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_settings(settings)
{
    // A screen that goes away may carry a window; onScreenRemoved takes it off.
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &FlashHost::onScreenRemoved);
}

FlashHost::~FlashHost() = default;

void FlashHost::setCompositor(const Compositor &compositor)
{
    m_compositor = &compositor;
}

// Windows are made lazily: an index at the end appends one new window, so callers ask for indexes
// in increasing order, each at most the current size, as showMessage does. A new window's screen
// starts null, and its hidden signal is connected once, here.
FlashWindow &FlashHost::windowAt(std::size_t index)
{
    if (index >= m_windows.size()) {
        auto window = std::make_unique<FlashWindow>(m_context, m_settings);
        connect(window.get(), &FlashWindow::messageHidden, this, &FlashHost::onWindowHidden);
        m_windows.push_back({std::move(window), nullptr});
    }
    return *m_windows.at(index).window;
}

void FlashHost::showMessage(const QString &message)
{
    const ShowSettings show = m_settings.showSettings();
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<ScreenInfo> infos;
    for (QScreen *screen : screens)
        infos.append({screen->name(), screen->geometry(), screen == qGuiApp->primaryScreen()});
    std::optional<QPoint> pointer;
    if (show.screen == ShowSettings::Screen::Mouse)
        pointer = QCursor::pos();
    const QList<int> chosen = chooseScreens(infos, show.screen, show.screenName, pointer);
    // Only when a compositor was set and reports it runs; without setCompositor the letters are
    // never drawn smooth.
    const bool composited = m_compositor && m_compositor->isRunning();

    // One window for each screen; those of screens no longer chosen go.
    const std::size_t count = std::max<std::size_t>(std::size_t(chosen.size()), 1);
    while (m_windows.size() > count)
        m_windows.pop_back();
    if (chosen.isEmpty()) {
        FlashWindow::Surface surface = FlashWindow::primarySurface();
        surface.composited = composited;
        windowAt(0).present(message, surface);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // chosen holds indexes into screens, read in this same call, so they match.
        QScreen *screen = screens.at(chosen.at(qsizetype(i)));
        FlashWindow &window = windowAt(i);
        // Recorded so onScreenRemoved knows which window belongs to the removed screen.
        m_windows.at(i).screen = screen;
        window.present(message, {screen->geometry(), composited, screen});
    }
}

void FlashHost::removeMessage()
{
    // The windows are destroyed, not just hidden; the next showMessage makes new ones through
    // windowAt.
    m_windows.clear();
}

void FlashHost::onShowTimeChanged()
{
    // Each window re-arms its hide timer against the new show time.
    for (const Placed &placed : m_windows)
        placed.window->onShowTimeChanged();
}

FlashWindow *FlashHost::window() const
{
    // Null before the first message and after removeMessage.
    return m_windows.empty() ? nullptr : m_windows.front().window.get();
}

QList<FlashWindow *> FlashHost::windows() const
{
    QList<FlashWindow *> windows;
    for (const Placed &placed : m_windows)
        windows.append(placed.window.get());
    return windows;
}

bool FlashHost::anyShowing() const
{
    return std::any_of(m_windows.cbegin(), m_windows.cend(),
                       [](const Placed &placed) { return placed.window->isShowing(); });
}

void FlashHost::onWindowHidden()
{
    // On several screens the message is over when it has gone from every one.
    if (!anyShowing())
        emit messageHidden();
}

void FlashHost::onScreenRemoved(QScreen *screen)
{
    // Taken before the erase, so that only a message that was actually showing ends with
    // messageHidden.
    const bool wasShowing = anyShowing();
    // A window goes when its screen is the removed one or its screen is null, either never set or
    // cleared by QPointer. withdraw hides it silently, so the emit below is the only word.
    std::erase_if(m_windows, [screen](Placed &placed) {
        if (placed.screen && placed.screen != screen)
            return false;
        placed.window->withdraw();
        return true;
    });
    // A message on two screens with one removed still shows on the other, so nothing is emitted;
    // on its only screen it ends as if its time were over.
    if (wasShowing && !anyShowing())
        emit messageHidden();
}
