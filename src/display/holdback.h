#pragma once

#include "platform/desktopstate.h"
#include "settings/whensettings.h"

// What holds a due message back on the desktop: a full-screen active window (a video, a game, a
// presentation, a shared screen) and, when the user asked for it, a locked screen or a user who
// has been away longer than the chosen minutes.
class HoldBack final
{
public:
    enum class Reason { None, FullScreen, Away };

    explicit HoldBack(const WhenSettings &settings);

    // Asks the desktop only what the settings switch on.
    Reason reason(DesktopState &desktop) const;

private:
    bool m_fullScreen;
    qint64 m_awayMs;
};
