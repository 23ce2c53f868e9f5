#pragma once

#include "platform/desktopstate.h"
#include "settings/whensettings.h"

#include <QDateTime>

// Whether a message may show now, and if not, what it waits for.
struct ShowVerdict
{
    enum class Reason {
        Show,
        Paused,     // until the pause ends
        Quiet,      // until the quiet hours (or a day without messages) end
        FullScreen, // until the active window is no longer full-screen
        Away,       // until the user is back and the screen unlocked
    };

    Reason reason = Reason::Show;
    QDateTime until; // Paused and Quiet: when it ends (invalid: not within the coming week)

    bool mayShow() const { return reason == Reason::Show; }
    // What the desktop must watch for while the message waits.
    DesktopState::Watch watch() const;

    bool operator==(const ShowVerdict &) const = default;
};

// The pause, the quiet hours and the show days, and what holds a message back on the desktop, in
// that order: the first that applies answers.
class WhenRules final
{
public:
    explicit WhenRules(const WhenSettings &settings);

    ShowVerdict verdict(const QDateTime &now, DesktopState &desktop) const;
    // The pause and the quiet hours alone, which the clock decides.
    ShowVerdict byClock(const QDateTime &now) const;
    // The next moment after now at which byClock() changes its answer; invalid when none comes.
    QDateTime nextClockChange(const QDateTime &now) const;

private:
    WhenSettings m_settings;
};
