/*
 * Combines the pause, the quiet hours and the desktop's hold-back into one verdict, in that order.
 * The clock-only checks also tell when their answer ends, and a verdict maps its reason to what
 * the desktop must watch.
 */
#include "whenrules.h"

#include "holdback.h"
#include "pauseplan.h"
#include "quiethours.h"

DesktopState::Watch ShowVerdict::watch() const
{
    switch (reason) {
    case Reason::FullScreen:
        return DesktopState::Watch::FullScreen;
    case Reason::Away:
        return DesktopState::Watch::Presence;
    case Reason::Show:
    case Reason::Paused:
    case Reason::Quiet:
        break;
    }
    // Show, Paused and Quiet need no watch of the desktop: the clock decides them.
    return DesktopState::Watch::Nothing;
}

WhenRules::WhenRules(const WhenSettings &settings)
    : m_settings(settings)
{}

ShowVerdict WhenRules::byClock(const QDateTime &now) const
{
    const PausePlan pause(m_settings.pauseUntil);
    if (pause.isPaused(now))
        return {ShowVerdict::Reason::Paused, pause.until()};
    const QuietHours quiet(m_settings);
    if (quiet.isQuiet(now))
        return {ShowVerdict::Reason::Quiet, quiet.nextShowTime(now).value_or(QDateTime())};
    return {};
}

ShowVerdict WhenRules::verdict(const QDateTime &now, DesktopState &desktop) const
{
    const ShowVerdict clock = byClock(now);
    // The desktop is asked only when the clock allows showing.
    if (!clock.mayShow())
        return clock;
    switch (HoldBack(m_settings).reason(desktop)) {
    case HoldBack::Reason::FullScreen:
        return {ShowVerdict::Reason::FullScreen, {}};
    case HoldBack::Reason::Away:
        return {ShowVerdict::Reason::Away, {}};
    case HoldBack::Reason::None:
        break;
    }
    return {};
}

QDateTime WhenRules::nextClockChange(const QDateTime &now) const
{
    const PausePlan pause(m_settings.pauseUntil);
    // While paused, the answer first changes when the pause ends, whatever the quiet hours say
    // then.
    if (pause.isPaused(now))
        return pause.until();
    return QuietHours(m_settings).nextChange(now).value_or(QDateTime());
}
