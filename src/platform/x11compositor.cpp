/*
 * Opens its own connection to the display, interns the compositing-manager selection atom of its
 * screen and, where XFIXES answers, subscribes on the root window to that selection changing
 * owner. A socket notifier calls readEvents, which drains the queued events, asks for the owner
 * again only when a selection notify came, and emits runningChanged when the answer differs.
 * m_running is the kept answer while m_watched is set; otherwise isRunning asks the display on
 * each call.
 */
#include "x11compositor.h"

#include "xcbdisplay.h"

#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <memory>
#include <string>

X11Compositor::X11Compositor(const QByteArray &display, QObject *parent)
    : Compositor(parent)
{
    const XcbDisplay opened = XcbDisplay::open(display);
    if (!opened.connection)
        return;
    m_connection = opened.connection;
    const xcb_window_t root = opened.root;

    // Screen 0 gives "_NET_WM_CM_S0"; the number is the screen part of the display name as
    // xcb_connect reports it.
    const std::string name = "_NET_WM_CM_S" + std::to_string(opened.screenNumber);
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(name.size()), name.c_str()),
        nullptr));
    // With no reply the atom stays 0, which leaves selectionOwned answering false and no
    // subscription made.
    m_selection = atom ? atom->atom : 0;

    const xcb_query_extension_reply_t *fixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (m_selection != 0 && fixes && fixes->present) {
        // Selection events are subscribed only once this version query answers; without a reply
        // m_watched stays false and isRunning keeps asking the display.
        const XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            m_connection, xcb_xfixes_query_version(m_connection, 1, 0), nullptr));
        if (version) {
            // The extension's events are numbered from this base; readEvents adds
            // XCB_XFIXES_SELECTION_NOTIFY to it to recognise the notify.
            m_fixesEventBase = fixes->first_event;
            xcb_xfixes_select_selection_input(
                m_connection, root, m_selection,
                XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                    XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
            // Sends the subscription at once instead of leaving it in the output buffer until the
            // next request that waits for a reply.
            xcb_flush(m_connection);
            m_watched = true;
            m_notifier = new QSocketNotifier(qintptr(xcb_get_file_descriptor(m_connection)),
                                             QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, &X11Compositor::readEvents);
        }
    }
    // The starting answer; while watched, only readEvents changes it after this.
    m_running = selectionOwned();
}

X11Compositor::~X11Compositor()
{
    if (!m_connection)
        return;
    // The notifier goes before the connection whose socket it watches is closed.
    delete m_notifier;
    xcb_disconnect(m_connection);
}

bool X11Compositor::selectionOwned() const
{
    if (!m_connection || m_selection == 0)
        return false;
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        m_connection, xcb_get_selection_owner(m_connection, m_selection), nullptr));
    return owner && owner->owner != XCB_NONE;
}

bool X11Compositor::isRunning() const
{
    // Watched, the answer is kept up to date by the events; otherwise the display is asked.
    return m_watched ? m_running : selectionOwned();
}

void X11Compositor::readEvents()
{
    bool changedHands = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit of response_type marks an event sent by another client; masking it compares
        // the event code alone.
        if ((event->response_type & 0x7f) == m_fixesEventBase + XCB_XFIXES_SELECTION_NOTIFY)
            changedHands = true;
        std::free(event);
    }
    if (xcb_connection_has_error(m_connection)) {
        // The display is gone: nothing more will be said.
        m_notifier->setEnabled(false);
        return;
    }
    if (!changedHands)
        return;
    // One notify or several in a batch lead to one question; a compositor replaced by another
    // leaves the answer true, so nothing is emitted.
    const bool running = selectionOwned();
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged(running);
}
