#pragma once

class DesktopState;
class QObject;

// The desktop the program runs on: X11's when Qt shows its windows there, otherwise one that
// tells nothing.
DesktopState *makeSystemDesktop(QObject *parent);
