#pragma once

#include "settings/whensettings.h"

#include <QDateTime>

#include <optional>

// The daily quiet hours (which may run across midnight) and the days of the week messages show
// on. Outside a show day, and within the quiet hours, nothing shows. The time of day and the day
// are those of the moment as given.
class QuietHours final
{
public:
    explicit QuietHours(const WhenSettings &settings);

    bool isQuiet(const QDateTime &now) const;
    // The first moment from now on at which messages may show: now when it is not quiet, nothing
    // when no moment of the coming week is.
    std::optional<QDateTime> nextShowTime(const QDateTime &now) const;
    // The next moment after now at which being quiet begins or ends; nothing when it never does.
    std::optional<QDateTime> nextChange(const QDateTime &now) const;

private:
    bool quietAtTimeOfDay(QTime time) const;

    WhenSettings m_settings;
};
