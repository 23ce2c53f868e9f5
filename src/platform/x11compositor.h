#pragma once

#include "compositor.h"

#include <QByteArray>

#include <cstdint>

class QSocketNotifier;
struct xcb_connection_t;

// The compositing manager of an X11 screen, over a connection of its own to the display: it owns
// the selection _NET_WM_CM_S<screen> while it runs. The XFIXES extension tells when the
// selection changes hands, so nothing is asked again until then; without XFIXES each question
// asks the display.
class X11Compositor final : public Compositor
{
    Q_OBJECT

public:
    // The display's name as DISPLAY gives it; a compositor that never runs when it cannot be
    // opened.
    explicit X11Compositor(const QByteArray &display, QObject *parent = nullptr);
    ~X11Compositor() override;

    bool isConnected() const { return m_connection != nullptr; }
    bool isRunning() const override;

private:
    bool selectionOwned() const;
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_selection = 0;
    bool m_watched = false;
    std::uint8_t m_fixesEventBase = 0;
    bool m_running = false;
    QSocketNotifier *m_notifier = nullptr;
};
