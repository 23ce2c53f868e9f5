/*
 * Decides quiet from the weekday and the time of day of the moment given. Later moments are found
 * by testing candidate boundaries in order, midnights and the configured quiet-hour times, and
 * taking the first whose answer fits.
 */
#include "quiethours.h"

#include <algorithm>
#include <vector>

namespace {

// The moments after now at which being quiet can change: each midnight and each end of the quiet
// hours, over the coming eight days, in order.
std::vector<QDateTime> boundaries(const QDateTime &now, const QList<QTime> &times)
{
    std::vector<QDateTime> moments;
    for (int day = 0; day <= 8; ++day) {
        const QDate date = now.date().addDays(day);
        for (const QTime &time : times) {
            // Each candidate keeps now's time spec and offset, so all of them compare on now's
            // clock.
            QDateTime moment(date, time, now.timeSpec(), now.offsetFromUtc());
            if (moment > now)
                moments.push_back(moment);
        }
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

} // namespace

QuietHours::QuietHours(const WhenSettings &settings)
    : m_settings(settings)
{}

bool QuietHours::quietAtTimeOfDay(QTime time) const
{
    if (!m_settings.hasQuietHours())
        return false;
    const QTime from = m_settings.quietFrom;
    const QTime to = m_settings.quietTo;
    // When from is earlier than to, the quiet hours lie within one day: 13:00 to 14:00 is quiet at
    // 13:30 but not at 14:00. Otherwise they cross midnight: 22:00 to 07:00 is quiet at 23:00 and
    // at 06:59.
    if (from < to)
        return time >= from && time < to;
    return time >= from || time < to; // across midnight
}

bool QuietHours::isQuiet(const QDateTime &now) const
{
    return !m_settings.showsOn(now.date().dayOfWeek()) || quietAtTimeOfDay(now.time());
}

std::optional<QDateTime> QuietHours::nextShowTime(const QDateTime &now) const
{
    if (!isQuiet(now))
        return now;
    // Quiet ends only at a midnight, where the weekday changes, or at quietTo, so only those times
    // are tried.
    QList<QTime> times{QTime(0, 0)};
    if (m_settings.hasQuietHours())
        times.append(m_settings.quietTo);
    for (const QDateTime &moment : boundaries(now, times)) {
        if (!isQuiet(moment))
            return moment;
    }
    return std::nullopt;
}

std::optional<QDateTime> QuietHours::nextChange(const QDateTime &now) const
{
    QList<QTime> times{QTime(0, 0)};
    if (m_settings.hasQuietHours())
        times << m_settings.quietFrom << m_settings.quietTo;
    const bool quiet = isQuiet(now);
    for (const QDateTime &moment : boundaries(now, times)) {
        if (isQuiet(moment) != quiet)
            return moment;
    }
    return std::nullopt;
}
