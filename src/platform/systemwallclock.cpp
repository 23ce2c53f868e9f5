#include "systemwallclock.h"

#include <QSocketNotifier>

#include <algorithm>
#include <limits>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <functional>

#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows says when the clock is set or the machine wakes: the timer never runs long unseen.
constexpr qint64 LongestStepMs = std::numeric_limits<int>::max();
#else
constexpr qint64 LongestStepMs = 60 * 1000;
#endif

} // namespace

#ifdef Q_OS_WIN

// A hidden top-level window of its own: Windows tells every top-level window when the clock is set
// (WM_TIMECHANGE) and when the machine resumes from sleep (WM_POWERBROADCAST).
class SystemWallClock::ChangeWatch final
{
public:
    explicit ChangeWatch(std::function<void()> changed)
        : m_changed(std::move(changed))
    {
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &ChangeWatch::procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = ClassName;
        ::RegisterClassExW(&windowClass); // a second clock finds it registered already
        m_window = ::CreateWindowExW(0, ClassName, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                     instance, nullptr);
        if (m_window)
            ::SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ChangeWatch()
    {
        if (m_window)
            ::DestroyWindow(m_window);
    }
    ChangeWatch(const ChangeWatch &) = delete;
    ChangeWatch &operator=(const ChangeWatch &) = delete;

private:
    static constexpr const wchar_t *ClassName = L"SunveilClockWatch";

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l)
    {
        const bool resumed = message == WM_POWERBROADCAST &&
                             (w == PBT_APMRESUMEAUTOMATIC || w == PBT_APMRESUMESUSPEND);
        if (message == WM_TIMECHANGE || resumed) {
            auto *watch =
                reinterpret_cast<ChangeWatch *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            if (watch)
                watch->m_changed();
        }
        return ::DefWindowProcW(window, message, w, l);
    }

    std::function<void()> m_changed;
    HWND m_window = nullptr;
};

#else

class SystemWallClock::ChangeWatch final
{};

#endif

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
#ifdef Q_OS_WIN
    // The message may come in the middle of another; the alarm rings from the event loop.
    m_changeWatch = std::make_unique<ChangeWatch>([this] {
        if (m_moment.isValid())
            QMetaObject::invokeMethod(this, &SystemWallClock::ringNow, Qt::QueuedConnection);
    });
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
    // Elsewhere a timer of the monotonic clock (away from Windows in steps of at most a minute, so
    // that a clock set meanwhile is seen within one); the alarm comes from the event loop, as it
    // does above, never from inside this call.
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

void SystemWallClock::ringNow()
{
    if (!m_moment.isValid())
        return;
    m_step.stop();
    m_moment = QDateTime();
    emit alarm();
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
