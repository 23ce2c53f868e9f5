#pragma once

#include "platform/desktopstate.h"
#include "platform/wallclock.h"

// A desktop the test sets; it counts what it was asked and says changed() when told to.
struct FakeDesktop final : DesktopState
{
    bool fullScreen = false;
    bool locked = false;
    std::optional<qint64> idle;
    int asked = 0;
    Watch watching = Watch::Nothing;

    bool activeWindowFullScreen() override
    {
        ++asked;
        return fullScreen;
    }
    bool screenLocked() override
    {
        ++asked;
        return locked;
    }
    std::optional<qint64> idleMs() override
    {
        ++asked;
        return idle;
    }
    void watch(Watch what) override { watching = what; }

    void setFullScreen(bool on)
    {
        fullScreen = on;
        emit changed();
    }
};

// A wall clock the test moves; its alarm rings when the clock is moved to or past the moment.
struct FakeWallClock final : WallClock
{
    QDateTime time;
    QDateTime alarmAt;

    QDateTime now() const override { return time; }
    void wakeAt(const QDateTime &moment) override { alarmAt = moment; }
    void cancel() override { alarmAt = QDateTime(); }

    void moveTo(const QDateTime &moment)
    {
        time = moment;
        if (alarmAt.isValid() && time >= alarmAt) {
            alarmAt = QDateTime();
            emit alarm();
        }
    }
};
