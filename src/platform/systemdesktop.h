#pragma once

class Compositor;
class DesktopState;
class QObject;

// The desktop the program runs on: X11's when Qt shows its windows there, Windows' on Windows,
// otherwise one that tells nothing. Both are opened when first asked, not while the program
// starts.
DesktopState *makeSystemDesktop(QObject *parent);

// Whether the desktop the program runs on composites windows: X11's compositing manager when Qt
// shows its windows there, the desktop window manager on Windows (always, since Windows 8),
// otherwise never.
Compositor *makeSystemCompositor(QObject *parent);
