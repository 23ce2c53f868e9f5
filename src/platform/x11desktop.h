#pragma once

#include "desktopstate.h"

#include <QByteArray>

#include <cstdint>

class QSocketNotifier;
class ScreenSaverBus;
struct xcb_connection_t;

// The X11 desktop, over a connection of its own to the display:
// - full-screen: the window manager's _NET_ACTIVE_WINDOW on the root window and that window's
//   _NET_WM_STATE holding _NET_WM_STATE_FULLSCREEN; while watched, their property-change events;
// - idle time: the MIT-SCREEN-SAVER extension, or the desktop's screen saver on the session bus
//   where the extension is missing; while watched, an alarm of the SYNC extension's IDLETIME
//   counter rings at the first key or pointer move;
// - locked: the screen saver on the session bus says it is active, or the X screen saver is on.
class X11Desktop final : public DesktopState
{
    Q_OBJECT

public:
    // The display's name as DISPLAY gives it; a desktop that tells nothing when it cannot be
    // opened.
    explicit X11Desktop(const QByteArray &display, QObject *parent = nullptr);
    ~X11Desktop() override;

    bool isConnected() const { return m_connection != nullptr; }

    bool activeWindowFullScreen() override;
    bool screenLocked() override;
    std::optional<qint64> idleMs() override;
    void watch(Watch what) override;

private:
    std::uint32_t atom(const char *name) const;
    std::uint32_t activeWindow() const;
    void followActiveWindow(std::uint32_t window);
    void setPropertyEvents(std::uint32_t window, bool on);
    void findIdleCounter();
    void setPresenceAlarm(bool on);
    void readEvents();
    ScreenSaverBus &bus();

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
    std::uint32_t m_activeAtom = 0;
    std::uint32_t m_stateAtom = 0;
    std::uint32_t m_fullScreenAtom = 0;
    bool m_hasScreenSaver = false;
    std::uint8_t m_syncEventBase = 0;
    std::uint32_t m_idleCounter = 0;
    std::uint32_t m_alarm = 0;
    Watch m_watching = Watch::Nothing;
    std::uint32_t m_followed = 0;
    QSocketNotifier *m_notifier = nullptr;
    ScreenSaverBus *m_bus = nullptr;
};
