#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Whether Qt will find a display, asked before the application is created: without one Qt ends the
// process with an abort and a page of plugin names, where the program should say in one line what
// is missing.
namespace DisplayCheck {

// What Qt is going to be asked for: its own -platform and -display options where the command line
// has them, otherwise QT_QPA_PLATFORM and DISPLAY; and the Wayland display, if any.
struct Target
{
    QByteArray platform;
    QByteArray x11Display;
    QByteArray waylandDisplay;
};
Target target(const QStringList &arguments);

// Why no display can be used, in a few words ("DISPLAY is not set"), or an empty string when one
// can. Only X11 is looked at: a platform other than xcb chosen by name is Qt's to open, and so is
// a Wayland display when the program can do with one (acceptWayland) and none is chosen.
QString problem(const Target &target, bool acceptWayland);

} // namespace DisplayCheck
