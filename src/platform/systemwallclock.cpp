#include "systemwallclock.h"

#include <QSocketNotifier>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

constexpr qint64 LongestStepMs = 60 * 1000;

} // namespace

SystemWallClock::SystemWallClock(QObject *parent)
    : WallClock(parent)
{
    m_step.setSingleShot(true);
    m_step.setTimerType(Qt::CoarseTimer);
    connect(&m_step, &QTimer::timeout, this, &SystemWallClock::armStep);
#ifdef Q_OS_LINUX
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
        m_notifier->setEnabled(false);
        connect(m_notifier, &QSocketNotifier::activated, this, &SystemWallClock::onTimerFd);
    }
#endif
}

SystemWallClock::~SystemWallClock()
{
#ifdef Q_OS_LINUX
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

QDateTime SystemWallClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemWallClock::wakeAt(const QDateTime &moment)
{
    m_moment = moment;
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        // An absolute time of the real-time clock; the kernel cancels the wait when the clock is
        // set, which wakes us to look at the clock again.
        const qint64 ms = std::max<qint64>(moment.toMSecsSinceEpoch(), 1);
        itimerspec alarm{};
        alarm.it_value.tv_sec = time_t(ms / 1000);
        alarm.it_value.tv_nsec = long(ms % 1000) * 1000000L;
        if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr) ==
            0) {
            m_notifier->setEnabled(true);
            return;
        }
    }
#endif
    // Elsewhere the clock is looked at in steps of at most a minute, so that a clock set meanwhile
    // is seen within one; the alarm comes from the event loop, as it does above, never from
    // inside this call.
    m_step.start(0);
}

void SystemWallClock::cancel()
{
    m_moment = QDateTime();
    m_step.stop();
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        const itimerspec off{};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
        m_notifier->setEnabled(false);
    }
#endif
}

void SystemWallClock::armStep()
{
    if (!m_moment.isValid())
        return;
    const qint64 left = now().msecsTo(m_moment);
    if (left <= 0) {
        m_moment = QDateTime();
        emit alarm();
        return;
    }
    m_step.start(int(std::min(left, LongestStepMs)));
}

void SystemWallClock::onTimerFd()
{
#ifdef Q_OS_LINUX
    // The count of expirations, or ECANCELED when the clock was set.
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(m_fd, &expirations, sizeof expirations);
    const bool clockSet = got < 0 && errno == ECANCELED;
    if (got < 0 && !clockSet)
        return; // nothing to read after all
    m_notifier->setEnabled(false);
    m_moment = QDateTime();
    emit alarm();
#endif
}
