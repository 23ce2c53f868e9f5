#pragma once

#include "desktopstate.h"

#include <chrono>
#include <cstdint>
#include <memory>

class QTimer;

// The Windows desktop:
// - full-screen: the shell's own answer to whether it may notify the user
//   (SHQueryUserNotificationState) says a full-screen program, a Direct3D game in full-screen
//   mode or presentation mode holds the screen; while watched, accessibility events of the
//   foreground window changing and of the foreground window moving or changing size;
// - idle time: the session's last input (GetLastInputInfo);
// - locked: the session's lock state (WTSQuerySessionInformationW), or a screen saver running;
//   while the user's return is watched, the session's lock and unlock notifications to a
//   message-only window of its own, and the last input looked at again every few seconds, since
//   Windows tells of no first input after a quiet while short of a hook on every key and move.
class WindowsDesktop final : public DesktopState
{
    Q_OBJECT

public:
    // How often the last input is looked at while the user's return is watched and the session
    // is not locked.
    static constexpr std::chrono::milliseconds InputCheck{5000};
    // The class of the message-only window that hears the session being locked and unlocked.
    static constexpr const wchar_t *SessionWindowClass = L"SunveilSessionWatch";

    explicit WindowsDesktop(QObject *parent = nullptr);
    WindowsDesktop(std::chrono::milliseconds inputCheck, QObject *parent);
    ~WindowsDesktop() override;

    bool activeWindowFullScreen() override;
    bool screenLocked() override;
    std::optional<qint64> idleMs() override;
    void watch(Watch what) override;

    // The milliseconds from one reading of the system's 32-bit tick count to a later one, across
    // its wrap to zero every 49.7 days.
    static qint64 ticksBetween(std::uint32_t earlier, std::uint32_t later);

private:
    class Native;

    void updateInputCheck();
    void onInputCheck();
    void sayChanged();

    std::unique_ptr<Native> m_native;
    Watch m_watching = Watch::Nothing;
    QTimer *m_inputCheck = nullptr;
    std::uint32_t m_lastInput = 0;
    bool m_changePending = false;
};
