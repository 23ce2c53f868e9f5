#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

struct SettingsValues;

// When messages may show: a pause, quiet hours, the days they show on and what holds them back.
// Read from and written to Settings.ini as text; a value that is missing or cannot be read is the
// default, and is written cleanly at the next save.
struct WhenSettings
{
    // The seven days, Monday (bit 0) to Sunday (bit 6).
    static constexpr quint8 EveryDay = 0x7f;
    static constexpr int MaxIdleMinutes = 1440;

    QDateTime pauseUntil; // local time; invalid when there is no pause
    QTime quietFrom;      // both valid and different: the quiet hours
    QTime quietTo;
    quint8 showDays = EveryDay; // never empty
    bool holdBackFullScreen = true;
    int holdBackIdleMinutes = 0; // 0: never

    bool hasQuietHours() const;
    bool showsOn(int dayOfWeek) const; // 1 Monday to 7 Sunday

    // From the values the file holds (PauseUntil, QuietFrom, QuietTo, ShowDays,
    // HoldBackFullScreen, HoldBackIdleMinutes), and back into them.
    static WhenSettings fromFile(const SettingsValues &values);
    void toFile(SettingsValues &values) const;

    // "HH:MM", or "H:MM"; an invalid time for anything else.
    static QTime readTime(const QString &text);
    // Digits 1 to 7 in any order, each day once at most; 0 for anything else (an empty text too).
    static quint8 readDays(const QString &text);

    bool operator==(const WhenSettings &) const = default;
};
