#include "systemdesktop.h"

#include "compositor.h"
#include "desktopstate.h"

#include <QGuiApplication>

#ifdef SUNVEIL_HAVE_X11_DESKTOP
#include "x11compositor.h"
#include "x11desktop.h"
#endif

DesktopState *makeSystemDesktop(QObject *parent)
{
#ifdef SUNVEIL_HAVE_X11_DESKTOP
    if (QGuiApplication::platformName() == u"xcb") {
        auto *desktop = new X11Desktop(qgetenv("DISPLAY"), parent);
        if (desktop->isConnected())
            return desktop;
        delete desktop;
    }
#endif
    return new PlainDesktop(parent);
}

Compositor *makeSystemCompositor(QObject *parent)
{
#ifdef SUNVEIL_HAVE_X11_DESKTOP
    if (QGuiApplication::platformName() == u"xcb") {
        auto *compositor = new X11Compositor(qgetenv("DISPLAY"), parent);
        if (compositor->isConnected())
            return compositor;
        delete compositor;
    }
#endif
    return new NoCompositor(parent);
}
