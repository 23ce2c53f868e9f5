/*
 * Asks the session bus's screen saver service whether the screen saver is active and how long the
 * session has been idle, and relays its ActiveChanged signal. Every query first checks for a
 * session bus, then makes one blocking call through call<T>. A missing service or a slow answer
 * gives nothing instead of holding up the caller.
 */
#include "screensaverbus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString Interface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int TimeoutMs = 250;

template<typename T>
std::optional<T> call(const QString &method)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(Service, Path, Interface, method);
    const QDBusReply<T> reply =
        QDBusConnection::sessionBus().call(message, QDBus::Block, TimeoutMs);
    if (!reply.isValid())
        return std::nullopt;
    return reply.value();
}

} // namespace

ScreenSaverBus::ScreenSaverBus(QObject *parent)
    : QObject(parent)
{}

bool ScreenSaverBus::connected()
{
    // No session bus is no screen saver; the bus is not started for us.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    return QDBusConnection::sessionBus().isConnected();
}

std::optional<bool> ScreenSaverBus::active()
{
    if (!connected())
        return std::nullopt;
    return call<bool>(QStringLiteral("GetActive"));
}

std::optional<qint64> ScreenSaverBus::idleMs()
{
    if (!connected())
        return std::nullopt;
    // KDE answers in milliseconds, whatever the interface's argument name says.
    const std::optional<uint> idle = call<uint>(QStringLiteral("GetSessionIdleTime"));
    if (!idle)
        return std::nullopt;
    return qint64(*idle);
}

void ScreenSaverBus::watch(bool on)
{
    // Asking for the current state again does nothing, so the signal is never connected twice.
    // Without a bus, m_watching keeps its old value.
    if (on == m_watching || !connected())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (on)
        bus.connect(Service, Path, Interface, QStringLiteral("ActiveChanged"), this,
                    SLOT(onActiveChanged(bool)));
    else
        bus.disconnect(Service, Path, Interface, QStringLiteral("ActiveChanged"), this,
                       SLOT(onActiveChanged(bool)));
    m_watching = on;
}

void ScreenSaverBus::onActiveChanged(bool)
{
    // The bool argument is dropped: activeChanged() only tells that the state changed.
    emit activeChanged();
}
