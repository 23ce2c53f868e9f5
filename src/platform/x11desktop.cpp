/*
 * Opens its own display connection and answers three questions about the desktop: whether the
 * active window is full-screen, how long the user has been idle, and whether the screen is locked.
 * The constructor interns the atoms, notes which extensions exist and finds the SYNC IDLETIME
 * counter; each answer is then asked of the display when called. watch subscribes to the events of
 * one question at a time: property changes for full-screen, an idle alarm and the screen saver bus
 * for presence. readEvents drains the socket and emits changed at most once per batch.
 */
#include "x11desktop.h"

#include "screensaverbus.h"
#include "xcbdisplay.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/screensaver.h>
#include <xcb/sync.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Joins SYNC's signed high and unsigned low halves: hi 1, lo 5 gives 4294967301.
std::int64_t toInt64(xcb_sync_int64_t value)
{
    return (std::int64_t(value.hi) << 32) | std::int64_t(value.lo);
}

// The inverse: 4294967301 gives hi 1, lo 5; a negative value keeps its sign in the arithmetic
// shift of the high half.
xcb_sync_int64_t fromInt64(std::int64_t value)
{
    return {std::int32_t(value >> 32), std::uint32_t(value & 0xffffffffu)};
}

} // namespace

// When the display cannot be opened, m_connection stays null and the public methods answer without
// asking anything.
X11Desktop::X11Desktop(const QByteArray &display, QObject *parent)
    : DesktopState(parent)
{
    const XcbDisplay opened = XcbDisplay::open(display);
    if (!opened.connection)
        return;
    m_connection = opened.connection;
    m_root = opened.root;
    m_activeAtom = atom("_NET_ACTIVE_WINDOW");
    m_stateAtom = atom("_NET_WM_STATE");
    m_fullScreenAtom = atom("_NET_WM_STATE_FULLSCREEN");

    const xcb_query_extension_reply_t *saver =
        xcb_get_extension_data(m_connection, &xcb_screensaver_id);
    m_hasScreenSaver = saver && saver->present;
    findIdleCounter();

    // The connection's socket; readEvents drains whatever arrives on it.
    m_notifier = new QSocketNotifier(qintptr(xcb_get_file_descriptor(m_connection)),
                                     QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11Desktop::readEvents);
}

X11Desktop::~X11Desktop()
{
    if (!m_connection)
        return;
    delete m_notifier;
    xcb_disconnect(m_connection);
}

// Interns with only_if_exists 0, so the server creates an atom it lacks; 0 comes only with no
// reply.
std::uint32_t X11Desktop::atom(const char *name) const
{
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::uint16_t(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : 0;
}

// Leaves m_idleCounter 0 unless IDLETIME is found, which turns off both the presence alarm and the
// IDLETIME half of idleMs.
void X11Desktop::findIdleCounter()
{
    const xcb_query_extension_reply_t *sync = xcb_get_extension_data(m_connection, &xcb_sync_id);
    if (!sync || !sync->present)
        return;
    // Without an initialize reply no counter is looked for.
    const XcbReply<xcb_sync_initialize_reply_t> initialized(xcb_sync_initialize_reply(
        m_connection,
        xcb_sync_initialize(m_connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
        nullptr));
    if (!initialized)
        return;
    const XcbReply<xcb_sync_list_system_counters_reply_t> counters(
        xcb_sync_list_system_counters_reply(m_connection,
                                            xcb_sync_list_system_counters(m_connection), nullptr));
    if (!counters)
        return;
    // Read from the wire format (counter, 64-bit resolution, name length, name, padded to four
    // bytes): libxcb's iterator over this list steps by the size of its padded struct and so
    // misreads every name after the first.
    const auto *entry = reinterpret_cast<const std::uint8_t *>(counters.get() + 1);
    const auto *end = entry + 4 * std::size_t(counters->length);
    // An entry's fixed part is 14 bytes: the id at 0, the resolution at 4 to 11, the name's length
    // at 12 and 13; the loop stops before reading a fixed part past the end.
    for (std::uint32_t i = 0; i < counters->counters_len && entry + 14 <= end; ++i) {
        std::uint32_t id = 0;
        std::uint16_t length = 0;
        std::memcpy(&id, entry, 4);
        std::memcpy(&length, entry + 12, 2);
        // A name running past the reply ends the search with no counter.
        if (entry + 14 + length > end)
            return;
        if (length == 8 && std::memcmp(entry + 14, "IDLETIME", 8) == 0) {
            m_idleCounter = id;
            m_syncEventBase = sync->first_event;
            return;
        }
        // Entries are padded to four bytes: a name of 8 bytes gives 14 + 8 = 22, rounded up to 24.
        entry += (14 + std::size_t(length) + 3) & ~std::size_t(3);
    }
}

// 0 stands for no active window: no reply, another format or an empty property.
std::uint32_t X11Desktop::activeWindow() const
{
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, m_root, m_activeAtom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
}

bool X11Desktop::activeWindowFullScreen()
{
    if (!m_connection)
        return false;
    const std::uint32_t window = activeWindow();
    if (window == 0)
        return false;
    // long_length counts 32-bit units, so up to 64 state atoms are read; a full-screen atom beyond
    // them is not seen.
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, m_stateAtom, XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *states = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The value's length is in bytes; four to an atom.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        if (states[i] == m_fullScreenAtom)
            return true;
    }
    return false;
}

std::optional<qint64> X11Desktop::idleMs()
{
    std::optional<qint64> idle;
    if (m_connection && m_hasScreenSaver) {
        const XcbReply<xcb_screensaver_query_info_reply_t> info(xcb_screensaver_query_info_reply(
            m_connection, xcb_screensaver_query_info(m_connection, m_root), nullptr));
        if (info)
            idle = qint64(info->ms_since_user_input);
    }
    // No extension or no reply: the bus answers, and it may have no answer either.
    if (!idle)
        return bus().idleMs();
    // Some servers (Xvfb among them) leave input made through XTEST out of the screen saver's
    // count but not out of IDLETIME: whichever saw the user last counts.
    if (m_idleCounter != 0) {
        const XcbReply<xcb_sync_query_counter_reply_t> counter(xcb_sync_query_counter_reply(
            m_connection, xcb_sync_query_counter(m_connection, m_idleCounter), nullptr));
        if (counter)
            idle = std::min(*idle, qint64(toInt64(counter->counter_value)));
    }
    return idle;
}

bool X11Desktop::screenLocked()
{
    if (m_connection && m_hasScreenSaver) {
        const XcbReply<xcb_screensaver_query_info_reply_t> info(xcb_screensaver_query_info_reply(
            m_connection, xcb_screensaver_query_info(m_connection, m_root), nullptr));
        if (info && info->state == XCB_SCREENSAVER_STATE_ON)
            return true;
    }
    // Reaching the bus creates it on first use.
    return bus().active().value_or(false);
}

// Created only on first use; its activeChanged is passed on as the desktop's changed.
ScreenSaverBus &X11Desktop::bus()
{
    if (!m_bus) {
        m_bus = new ScreenSaverBus(this);
        connect(m_bus, &ScreenSaverBus::activeChanged, this, &DesktopState::changed);
    }
    return *m_bus;
}

void X11Desktop::setPropertyEvents(std::uint32_t window, bool on)
{
    const std::uint32_t mask = on ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    // A window that is gone by now answers with an error, which is read and dropped.
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
}

// 0 stops following; the root is never subscribed or unsubscribed here, so following it leaves
// alone the root subscription that watch sets.
void X11Desktop::followActiveWindow(std::uint32_t window)
{
    if (window == m_followed)
        return;
    if (m_followed != 0 && m_followed != m_root)
        setPropertyEvents(m_followed, false);
    m_followed = window;
    if (m_followed != 0 && m_followed != m_root)
        setPropertyEvents(m_followed, true);
}

// Any existing alarm is destroyed first, so each call arms from the counter's present value; off
// leaves no alarm.
void X11Desktop::setPresenceAlarm(bool on)
{
    if (m_idleCounter == 0)
        return;
    if (m_alarm != 0) {
        xcb_sync_destroy_alarm(m_connection, m_alarm);
        m_alarm = 0;
    }
    if (!on)
        return;
    const XcbReply<xcb_sync_query_counter_reply_t> counter(xcb_sync_query_counter_reply(
        m_connection, xcb_sync_query_counter(m_connection, m_idleCounter), nullptr));
    if (!counter)
        return;
    // Rings when the idle time falls below what it is now: at the first key or pointer move.
    const std::int64_t idle = toInt64(counter->counter_value);
    xcb_sync_create_alarm_value_list_t values{};
    values.counter = m_idleCounter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    // The counter grows while the user is quiet: at 30000 the alarm waits for 29999 or below,
    // which only a reset by input reaches; 0 or 1 waits for 0.
    values.value = fromInt64(idle > 1 ? idle - 1 : 0);
    values.testType = XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON;
    values.delta = fromInt64(0);
    values.events = 1;
    m_alarm = xcb_generate_id(m_connection);
    xcb_sync_create_alarm_aux(m_connection, m_alarm,
                              XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                                  XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS,
                              &values);
}

// Asking again for what is watched already changes nothing; without a connection only an existing
// bus is told.
void X11Desktop::watch(Watch what)
{
    if (!m_connection || what == m_watching) {
        if (!m_connection && m_bus)
            m_bus->watch(what == Watch::Presence);
        return;
    }
    m_watching = what;
    const bool fullScreen = what == Watch::FullScreen;
    // The root's property events carry _NET_ACTIVE_WINDOW changing.
    setPropertyEvents(m_root, fullScreen);
    followActiveWindow(fullScreen ? activeWindow() : 0);
    setPresenceAlarm(what == Watch::Presence);
    // The bus is created only for presence; once it exists it is also told to stop when something
    // else is watched.
    if (m_bus || what == Watch::Presence)
        bus().watch(what == Watch::Presence);
    xcb_flush(m_connection);
    // Replies read on the way may have brought events along; read them from the event loop.
    QTimer::singleShot(0, this, &X11Desktop::readEvents);
}

void X11Desktop::readEvents()
{
    if (!m_connection)
        return;
    bool changedNow = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        const std::uint8_t type = event->response_type & 0x7f;
        // Events of a question no longer watched are dropped, such as an alarm arriving after the
        // watch moved to full-screen.
        if (type == XCB_PROPERTY_NOTIFY && m_watching == Watch::FullScreen) {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (property->window == m_root && property->atom == m_activeAtom)
                changedNow = true;
            else if (property->window == m_followed && property->atom == m_stateAtom)
                changedNow = true;
        } else if (m_idleCounter != 0 && type == m_syncEventBase + XCB_SYNC_ALARM_NOTIFY &&
                   m_watching == Watch::Presence) {
            changedNow = true;
        }
        std::free(event);
    }
    // Disabling the notifier stops readEvents being called for a connection that will bring no
    // more events.
    if (xcb_connection_has_error(m_connection)) {
        // The display is gone: nothing more will be said.
        m_notifier->setEnabled(false);
        return;
    }
    if (!changedNow)
        return;
    if (m_watching == Watch::FullScreen) {
        // The active window may have changed, so its state subscription moves to the new one
        // before changed is said; the flush sends the mask changes.
        followActiveWindow(activeWindow());
        xcb_flush(m_connection);
    }
    emit changed();
}
