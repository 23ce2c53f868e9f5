/*
 * Picks the desktop-state and compositor backends by Qt's platform name, each compiled in only
 * under its SUNVEIL_HAVE_ macro. The make functions return wrappers at once. A wrapper's first
 * query opens the real backend, parented to the wrapper, and forwards its change signal as the
 * wrapper's own.
 */
#include "systemdesktop.h"

#include "compositor.h"
#include "desktopstate.h"

#include <QGuiApplication>

#ifdef SUNVEIL_HAVE_X11_DESKTOP
#include "x11compositor.h"
#include "x11desktop.h"
#endif
#ifdef SUNVEIL_HAVE_WINDOWS_DESKTOP
#include "windowscompositor.h"
#include "windowsdesktop.h"
#endif

namespace {

DesktopState *openDesktop(QObject *parent)
{
#ifdef SUNVEIL_HAVE_X11_DESKTOP
    // The X11 backend opens its own connection to DISPLAY. If that fails it is deleted and the
    // fallback is used.
    if (QGuiApplication::platformName() == u"xcb") {
        auto *desktop = new X11Desktop(qgetenv("DISPLAY"), parent);
        if (desktop->isConnected())
            return desktop;
        delete desktop;
    }
#endif
#ifdef SUNVEIL_HAVE_WINDOWS_DESKTOP
    if (QGuiApplication::platformName() == u"windows")
        return new WindowsDesktop(parent);
#endif
    // Used when no platform matched or the X11 connection failed.
    return new PlainDesktop(parent);
}

Compositor *openCompositor(QObject *parent)
{
#ifdef SUNVEIL_HAVE_X11_DESKTOP
    if (QGuiApplication::platformName() == u"xcb") {
        auto *compositor = new X11Compositor(qgetenv("DISPLAY"), parent);
        if (compositor->isConnected())
            return compositor;
        delete compositor;
    }
#endif
#ifdef SUNVEIL_HAVE_WINDOWS_DESKTOP
    if (QGuiApplication::platformName() == u"windows")
        return new WindowsCompositor(parent);
#endif
    return new NoCompositor(parent);
}

// The desktop opened when it is first asked, when the first message is due: its connection of
// its own to the display costs the start-up nothing.
class DeferredDesktop final : public DesktopState
{
public:
    using DesktopState::DesktopState;

    bool activeWindowFullScreen() override { return opened().activeWindowFullScreen(); }
    bool screenLocked() override { return opened().screenLocked(); }
    std::optional<qint64> idleMs() override { return opened().idleMs(); }
    void watch(Watch what) override { opened().watch(what); }

private:
    // The backend is opened once. Later calls reuse it, and the forwarding connection is made only
    // that once, so changed is never emitted twice.
    DesktopState &opened()
    {
        if (!m_desktop) {
            // Parented to the wrapper, so it is deleted with it.
            m_desktop = openDesktop(this);
            connect(m_desktop, &DesktopState::changed, this, &DesktopState::changed);
        }
        return *m_desktop;
    }

    DesktopState *m_desktop = nullptr;
};

// Likewise the compositing manager's watch, from the first message on.
class DeferredCompositor final : public Compositor
{
public:
    using Compositor::Compositor;

    bool isRunning() const override
    {
        if (!m_compositor) {
            // isRunning is const yet its first call creates the backend, hence the cast and the
            // mutable member.
            auto *self = const_cast<DeferredCompositor *>(this);
            m_compositor = openCompositor(self);
            // runningChanged is forwarded only from the first isRunning call on; until then there
            // is no backend to emit it.
            connect(m_compositor, &Compositor::runningChanged, self, &Compositor::runningChanged);
        }
        return m_compositor->isRunning();
    }

private:
    mutable Compositor *m_compositor = nullptr;
};

} // namespace

// Nothing is opened here; the parent owns the wrapper.
DesktopState *makeSystemDesktop(QObject *parent)
{
    return new DeferredDesktop(parent);
}

Compositor *makeSystemCompositor(QObject *parent)
{
    return new DeferredCompositor(parent);
}
