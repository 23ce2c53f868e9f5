#pragma once

#include "wallclock.h"

#include <QTimer>

#include <memory>

class QSocketNotifier;

// The system's clock. On Linux the alarm is a timer of the real-time clock (timerfd), which the
// kernel fires at the moment even when the machine slept through it, and also whenever the clock
// is set. On Windows it is a timer of the monotonic clock, and the alarm also rings when Windows
// says the clock was set (WM_TIMECHANGE) or the machine woke (WM_POWERBROADCAST). Elsewhere the
// timer is re-armed in steps of at most a minute, so a suspend or a clock change delays the alarm
// by a minute at most.
class SystemWallClock final : public WallClock
{
    Q_OBJECT

public:
    explicit SystemWallClock(QObject *parent = nullptr);
    ~SystemWallClock() override;

    QDateTime now() const override;
    void wakeAt(const QDateTime &moment) override;
    void cancel() override;

private:
    void armStep();
    void onTimerFd();
    void ringNow();

    // Windows' word that the clock was set or the machine woke.
    class ChangeWatch;
    std::unique_ptr<ChangeWatch> m_changeWatch;

    QDateTime m_moment;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_step;
};
