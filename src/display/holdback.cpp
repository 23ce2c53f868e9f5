/*
 * Asks the desktop only about the holds the when-settings switch on.
 */
#include "holdback.h"

HoldBack::HoldBack(const WhenSettings &settings)
    : m_fullScreen(settings.holdBackFullScreen)
    , m_awayMs(qint64(settings.holdBackIdleMinutes) * 60 * 1000)
{}

HoldBack::Reason HoldBack::reason(DesktopState &desktop) const
{
    if (m_fullScreen && desktop.activeWindowFullScreen())
        return Reason::FullScreen;
    // Zero minutes switch the away check off, locked screen included.
    if (m_awayMs > 0) {
        if (desktop.screenLocked())
            return Reason::Away;
        const std::optional<qint64> idle = desktop.idleMs();
        if (idle && *idle >= m_awayMs)
            return Reason::Away;
    }
    return Reason::None;
}
