/*
 * Reads and writes the when settings in Settings.ini as text: the pause, the quiet hours, the show
 * days and the hold-backs. fromFile keeps each default unless its value parses and lies in range.
 * toFile writes the form that fromFile reads, and leaves a text empty where its value is the
 * default, such as every day or no idle hold-back.
 */
#include "whensettings.h"

#include "settingsfile.h"

#include <QRegularExpression>

bool WhenSettings::hasQuietHours() const
{
    return quietFrom.isValid() && quietTo.isValid() && quietFrom != quietTo;
}

bool WhenSettings::showsOn(int dayOfWeek) const
{
    // Day 3 tests bit 2, mask 4; a day outside 1 to 7 shows on no day.
    return dayOfWeek >= 1 && dayOfWeek <= 7 && (showDays & (1u << (dayOfWeek - 1))) != 0;
}

QTime WhenSettings::readTime(const QString &text)
{
    // Hours 0 to 23 with one or two digits, minutes always two: "7:05" and "07:05" read, "24:00"
    // and "7:5" do not.
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    return QTime(match.captured(1).toInt(), match.captured(2).toInt());
}

quint8 WhenSettings::readDays(const QString &text)
{
    quint8 days = 0;
    for (const QChar c : text.trimmed()) {
        if (c < u'1' || c > u'7')
            return 0;
        // Digit 1 sets bit 0 and digit 7 sets bit 6, so "135" gives 1 + 4 + 16 = 21. A digit seen
        // twice gives 0.
        const quint8 bit = quint8(1u << (c.unicode() - u'1'));
        if (days & bit)
            return 0;
        days |= bit;
    }
    return days;
}

WhenSettings WhenSettings::fromFile(const SettingsValues &values)
{
    WhenSettings when;
    const QString pause = values.pauseUntil.trimmed();
    if (!pause.isEmpty()) {
        // A text with no offset, as toFile writes it, is read as local time.
        const QDateTime until = QDateTime::fromString(pause, Qt::ISODate);
        if (until.isValid())
            when.pauseUntil = until.toLocalTime();
    }
    // Quiet hours need both ends; one without the other is no quiet hours.
    const QTime from = readTime(values.quietFrom);
    const QTime to = readTime(values.quietTo);
    if (from.isValid() && to.isValid()) {
        when.quietFrom = from;
        when.quietTo = to;
    }
    // A result of 0, from an empty or bad text, keeps EveryDay, so showDays is never empty.
    if (const quint8 days = readDays(values.showDays))
        when.showDays = days;
    const QString fullScreen = values.holdBackFullScreen.trimmed();
    // Only Off, in any case, turns the hold-back off; any other text keeps it on.
    if (fullScreen.compare(QStringLiteral("Off"), Qt::CaseInsensitive) == 0)
        when.holdBackFullScreen = false;
    bool ok = false;
    const int minutes = values.holdBackIdleMinutes.trimmed().toInt(&ok);
    if (ok && minutes >= 0 && minutes <= MaxIdleMinutes)
        when.holdBackIdleMinutes = minutes;
    return when;
}

void WhenSettings::toFile(SettingsValues &values) const
{
    values.pauseUntil =
        pauseUntil.isValid()
            ? pauseUntil.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
            : QString();
    values.quietFrom = values.quietTo = QString();
    if (quietFrom.isValid() && quietTo.isValid()) {
        values.quietFrom = quietFrom.toString(QStringLiteral("HH:mm"));
        values.quietTo = quietTo.toString(QStringLiteral("HH:mm"));
    }
    values.showDays = QString();
    // Every day is written as an empty text, which readDays turns into 0 and fromFile back into
    // EveryDay. Other days are written in ascending order, so "531" is saved as "135".
    if (showDays != EveryDay) {
        for (int day = 1; day <= 7; ++day) {
            if (showsOn(day))
                values.showDays += QChar(char16_t(u'0' + day));
        }
    }
    values.holdBackFullScreen = holdBackFullScreen ? QStringLiteral("On") : QStringLiteral("Off");
    // A value of 0 is written empty; an empty text then fails toInt when read, and 0 stays.
    values.holdBackIdleMinutes =
        holdBackIdleMinutes > 0 ? QString::number(holdBackIdleMinutes) : QString();
}
