#pragma once

#include <QDateTime>
#include <QObject>

// The time of day as the user's clock shows it, and an alarm set to a moment of it. The alarm
// follows the clock, not the time the machine was awake: after a suspend, or when the clock is set,
// it rings as soon as the moment has come. It may also ring early, when the clock was set; whoever
// listens compares now() with the moment it asked for.
class WallClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QDateTime now() const = 0;
    // One alarm at a time: a new moment replaces the one before.
    virtual void wakeAt(const QDateTime &moment) = 0;
    virtual void cancel() = 0;

signals:
    void alarm();
};
