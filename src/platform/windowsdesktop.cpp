#include "windowsdesktop.h"

#include <QHash>
#include <QOperatingSystemVersion>
#include <QTimer>

#include <windows.h>

#include <shellapi.h>
#include <wtsapi32.h>

#include <cstring>

namespace {

// The extended session information of Windows 7 and later, which MinGW's wtsapi32.h leaves out:
// its class number and its first level (WTSINFOEXW, WTSINFOEX_LEVEL1_W).
constexpr auto SessionInfoExClass = static_cast<WTS_INFO_CLASS>(25);
constexpr LONG SessionStateLock = 0;
constexpr LONG SessionStateUnlock = 1;

struct SessionInfoLevel1
{
    ULONG sessionId;
    WTS_CONNECTSTATE_CLASS sessionState;
    LONG sessionFlags;
    WCHAR winStationName[32 + 1];
    WCHAR userName[20 + 1];
    WCHAR domainName[17 + 1];
    LARGE_INTEGER logonTime;
    LARGE_INTEGER connectTime;
    LARGE_INTEGER disconnectTime;
    LARGE_INTEGER lastInputTime;
    LARGE_INTEGER currentTime;
    DWORD incomingBytes;
    DWORD outgoingBytes;
    DWORD incomingFrames;
    DWORD outgoingFrames;
    DWORD incomingCompressedBytes;
    DWORD outgoingCompressedBytes;
};

struct SessionInfoEx
{
    DWORD level;
    SessionInfoLevel1 level1; // a union of the one level in Windows' header
};

// Whether the session is locked; nothing when Windows does not say.
std::optional<bool> sessionLocked()
{
    LPWSTR buffer = nullptr;
    DWORD bytes = 0;
    if (!::WTSQuerySessionInformationW(WTS_CURRENT_SERVER_HANDLE, WTS_CURRENT_SESSION,
                                       SessionInfoExClass, &buffer, &bytes))
        return std::nullopt;
    SessionInfoEx info{};
    const bool read = buffer && bytes >= sizeof info;
    if (read)
        std::memcpy(&info, buffer, sizeof info);
    ::WTSFreeMemory(buffer);
    if (!read || info.level != 1)
        return std::nullopt;
    const LONG flags = info.level1.sessionFlags;
    if (flags != SessionStateLock && flags != SessionStateUnlock)
        return std::nullopt;
    // Windows 7 says the one for the other.
    const bool windows7 = QOperatingSystemVersion::current() < QOperatingSystemVersion::Windows8;
    return (flags == SessionStateLock) != windows7;
}

// The system's tick count at the session's last key press or pointer move.
std::optional<std::uint32_t> lastInputTick()
{
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!::GetLastInputInfo(&info))
        return std::nullopt;
    return std::uint32_t(info.dwTime);
}

} // namespace

// The hooks and the window through which Windows tells what changed. Windows calls them from this
// thread's message loop: the hooks are out of context, the window is this thread's.
class WindowsDesktop::Native final
{
public:
    explicit Native(WindowsDesktop &desktop)
        : m_desktop(desktop)
    {}

    ~Native()
    {
        followForeground(false);
        hearSession(false);
        if (m_window)
            ::DestroyWindow(m_window);
    }

    Native(const Native &) = delete;
    Native &operator=(const Native &) = delete;

    // The foreground window changing, and the foreground window moving or changing size: a window
    // going full-screen or leaving it keeps the foreground and changes its size. The second hook
    // hears the foreground window's process only: other programs' windows moving wake nothing.
    void followForeground(bool on)
    {
        if (on == (m_foregroundHook != nullptr))
            return;
        if (!on) {
            unhook(m_foregroundHook);
            unhook(m_locationHook);
            m_followed = nullptr;
            m_followedProcess = 0;
            return;
        }
        m_foregroundHook = hook(EVENT_SYSTEM_FOREGROUND, 0);
        followWindow(::GetForegroundWindow());
    }

    // The session being locked and unlocked.
    void hearSession(bool on)
    {
        if (on == m_heard)
            return;
        if (!on) {
            ::WTSUnRegisterSessionNotification(m_window);
            m_heard = false;
            return;
        }
        if (!m_window)
            m_window = createWindow();
        m_heard = m_window && ::WTSRegisterSessionNotification(m_window, NOTIFY_FOR_THIS_SESSION);
        m_locked = m_heard && sessionLocked().value_or(false);
    }

    // Whether the session's notifications tell that it is locked now: only the unlock can end the
    // wait then.
    bool heardLocked() const { return m_heard && m_locked; }

private:
    static QHash<HWINEVENTHOOK, Native *> &hookOwners()
    {
        static QHash<HWINEVENTHOOK, Native *> owners;
        return owners;
    }

    HWINEVENTHOOK hook(DWORD event, DWORD process)
    {
        const HWINEVENTHOOK handle = ::SetWinEventHook(event, event, nullptr, &Native::onWinEvent,
                                                       process, 0, WINEVENT_OUTOFCONTEXT);
        if (handle)
            hookOwners().insert(handle, this);
        return handle;
    }

    static void unhook(HWINEVENTHOOK &handle)
    {
        if (!handle)
            return;
        ::UnhookWinEvent(handle);
        hookOwners().remove(handle);
        handle = nullptr;
    }

    void followWindow(HWND window)
    {
        m_followed = window;
        DWORD process = 0;
        if (window)
            ::GetWindowThreadProcessId(window, &process);
        if (process == m_followedProcess && m_locationHook)
            return;
        unhook(m_locationHook);
        m_followedProcess = process;
        if (process != 0)
            m_locationHook = hook(EVENT_OBJECT_LOCATIONCHANGE, process);
    }

    static void CALLBACK onWinEvent(HWINEVENTHOOK handle, DWORD event, HWND window, LONG object,
                                    LONG child, DWORD, DWORD)
    {
        // An event queued before its hook was removed finds no owner.
        Native *native = hookOwners().value(handle);
        if (!native)
            return;
        if (event == EVENT_SYSTEM_FOREGROUND) {
            native->followWindow(window);
            native->m_desktop.sayChanged();
        } else if (event == EVENT_OBJECT_LOCATIONCHANGE && window == native->m_followed &&
                   object == OBJID_WINDOW && child == CHILDID_SELF) {
            native->m_desktop.sayChanged();
        }
    }

    HWND createWindow()
    {
        const HINSTANCE instance = ::GetModuleHandleW(nullptr);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Native::sessionProcedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = SessionWindowClass;
        ::RegisterClassExW(&windowClass); // a second desktop finds it registered already
        const HWND window = ::CreateWindowExW(0, SessionWindowClass, L"", 0, 0, 0, 0, 0,
                                              HWND_MESSAGE, nullptr, instance, nullptr);
        if (window)
            ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        return window;
    }

    static LRESULT CALLBACK sessionProcedure(HWND window, UINT message, WPARAM w, LPARAM l)
    {
        if (message == WM_WTSSESSION_CHANGE) {
            auto *native = reinterpret_cast<Native *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            // What was on its way when the notifications were turned off is not heard.
            if (native && native->m_heard) {
                if (w == WTS_SESSION_LOCK)
                    native->m_locked = true;
                else if (w == WTS_SESSION_UNLOCK)
                    native->m_locked = false;
                native->m_desktop.updateInputCheck();
                native->m_desktop.sayChanged();
            }
            return 0;
        }
        return ::DefWindowProcW(window, message, w, l);
    }

    WindowsDesktop &m_desktop;
    HWINEVENTHOOK m_foregroundHook = nullptr;
    HWINEVENTHOOK m_locationHook = nullptr;
    HWND m_followed = nullptr;
    DWORD m_followedProcess = 0;
    HWND m_window = nullptr;
    bool m_heard = false;
    bool m_locked = false;
};

WindowsDesktop::WindowsDesktop(QObject *parent)
    : WindowsDesktop(InputCheck, parent)
{}

WindowsDesktop::WindowsDesktop(std::chrono::milliseconds inputCheck, QObject *parent)
    : DesktopState(parent)
    , m_native(std::make_unique<Native>(*this))
    , m_inputCheck(new QTimer(this))
{
    m_inputCheck->setInterval(inputCheck);
    m_inputCheck->setTimerType(Qt::CoarseTimer);
    connect(m_inputCheck, &QTimer::timeout, this, &WindowsDesktop::onInputCheck);
}

WindowsDesktop::~WindowsDesktop() = default;

bool WindowsDesktop::activeWindowFullScreen()
{
    // Not QUNS_APP: Windows 8's full-screen store apps are above every window, ours too.
    QUERY_USER_NOTIFICATION_STATE state{};
    if (FAILED(::SHQueryUserNotificationState(&state)))
        return false;
    return state == QUNS_BUSY || state == QUNS_RUNNING_D3D_FULL_SCREEN ||
           state == QUNS_PRESENTATION_MODE;
}

bool WindowsDesktop::screenLocked()
{
    if (sessionLocked().value_or(false))
        return true;
    BOOL saverRunning = FALSE;
    return ::SystemParametersInfoW(SPI_GETSCREENSAVERRUNNING, 0, &saverRunning, 0) && saverRunning;
}

std::optional<qint64> WindowsDesktop::idleMs()
{
    const std::optional<std::uint32_t> last = lastInputTick();
    if (!last)
        return std::nullopt;
    // The tick count is read after the last input, which so never lies ahead of it.
    return ticksBetween(*last, std::uint32_t(::GetTickCount()));
}

qint64 WindowsDesktop::ticksBetween(std::uint32_t earlier, std::uint32_t later)
{
    return qint64(std::uint32_t(later - earlier));
}

void WindowsDesktop::watch(Watch what)
{
    m_watching = what;
    m_native->followForeground(what == Watch::FullScreen);
    m_native->hearSession(what == Watch::Presence);
    updateInputCheck();
}

void WindowsDesktop::updateInputCheck()
{
    // Looked at only while the user's return is watched and could end the wait: behind a lock,
    // only the unlock can.
    if (m_watching != Watch::Presence || m_native->heardLocked()) {
        m_inputCheck->stop();
        return;
    }
    if (m_inputCheck->isActive())
        return;
    m_lastInput = lastInputTick().value_or(0);
    m_inputCheck->start();
}

void WindowsDesktop::onInputCheck()
{
    const std::optional<std::uint32_t> last = lastInputTick();
    if (!last || *last == m_lastInput)
        return;
    m_lastInput = *last;
    sayChanged();
}

void WindowsDesktop::sayChanged()
{
    if (m_changePending)
        return;
    m_changePending = true;
    // Windows calls in from the middle of its message dispatch, often several times for one
    // change; the display hears of it once, from the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changePending = false;
            if (m_watching != Watch::Nothing)
                emit changed();
        },
        Qt::QueuedConnection);
}
