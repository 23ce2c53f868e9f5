/*
 * Works out which display Qt will be asked for and, where XCB is built in, tries that X11 display
 * before Qt does. target() gathers the choices from the environment and the command line;
 * problem() takes its result and gives a one-line reason, or an empty string when Qt may go ahead.
 */
#include "displaycheck.h"

#ifdef SUNVEIL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace DisplayCheck {

namespace {

#ifdef SUNVEIL_HAVE_XCB
// The platform Qt tries first: QT_QPA_PLATFORM may list several ("wayland;xcb") and give
// options after a colon ("xcb:nograb").
QByteArray firstPlatformName(const QByteArray &platform)
{
    // For "wayland;xcb" this gives "wayland", for "xcb:nograb" it gives "xcb", and an unset
    // variable gives an empty name.
    return platform.split(';').constFirst().split(':').constFirst().trimmed();
}

bool canOpenX11Display(const QByteArray &display)
{
    int screen = 0;
    // The connection is checked for an error and disconnected whether or not it opened.
    xcb_connection_t *connection = xcb_connect(display.constData(), &screen);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opened;
}
#endif

} // namespace

Target target(const QStringList &arguments)
{
    Target target{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    // Each option takes the next argument as its value, so the loop stops before the last
    // argument; of two same options the later one wins.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"-platform" || argument == u"--platform")
            target.platform = arguments.at(++i).toLocal8Bit();
        else if (argument == u"-display" || argument == u"--display")
            target.x11Display = arguments.at(++i).toLocal8Bit();
    }
    return target;
}

QString problem(const Target &target, bool acceptWayland)
{
#ifdef SUNVEIL_HAVE_XCB
    const QByteArray platform = firstPlatformName(target.platform);
    if (!platform.isEmpty() && platform != "xcb")
        return {};
    if (platform.isEmpty() && acceptWayland && !target.waylandDisplay.isEmpty())
        return {};
    if (target.x11Display.isEmpty()) {
        return acceptWayland && platform.isEmpty()
                   ? QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set")
                   : QStringLiteral("DISPLAY is not set");
    }
    if (!canOpenX11Display(target.x11Display))
        return QStringLiteral("cannot open display %1")
            .arg(QString::fromLocal8Bit(target.x11Display));
    return {};
#else
    // Elsewhere Qt's platform is the system's own and always there.
    Q_UNUSED(target);
    Q_UNUSED(acceptWayland);
    return {};
#endif
}

} // namespace DisplayCheck
