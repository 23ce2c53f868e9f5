#pragma once

#include <QDateTime>
#include <QString>

// What the display is doing, as the notification icon's tooltip and `sunveil --status` tell it.
struct CycleStatus
{
    enum class Kind { Stopped, Running, Paused, Quiet, FullScreen, Away };

    Kind kind = Kind::Stopped;
    QDateTime until;      // Paused and Quiet: when it ends
    qsizetype queued = 0; // messages left in the queue

    // "running", "stopped", "paused until 14:30", "quiet until 07:00",
    // "held back: full-screen window" or "held back: idle".
    QString line(const QDateTime &now) const;
    // "Sunveil", "Sunveil — paused until 14:30", "Sunveil — quiet hours until 07:00", ...
    QString tooltip(const QDateTime &now) const;

    // The time of day of a moment within the coming day ("07:00"), with its date when it is
    // further away ("2026-03-02 07:00").
    static QString clockText(const QDateTime &moment, const QDateTime &now);

    bool operator==(const CycleStatus &) const = default;
};
