#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString lockFolder(const QString &folder)
{
    if (!folder.isEmpty())
        return folder;
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        runtime = QDir::tempPath();
    return runtime;
}

// What keeps a file from being made in the folder, as the system says it.
QString whyNoFile(const QString &folder)
{
    if (!QDir(folder).exists())
        return QStringLiteral("the folder does not exist");
    QTemporaryFile probe(folder + QStringLiteral("/sunveil-probe-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    if (probe.write("probe\n", 6) != 6 || !probe.flush())
        return probe.errorString();
    return QStringLiteral("the lock file could not be written");
}

} // namespace

QString SingleInstance::lockName()
{
    // One instance per user (the runtime folder is the user's own, the name repeats the user for
    // shared temporary folders) and per desktop.
    const QByteArray desktop = qgetenv("DISPLAY") + '|' + qgetenv("WAYLAND_DISPLAY");
    const QByteArray user = qgetenv("USER").isEmpty() ? qgetenv("USERNAME") : qgetenv("USER");
    const QByteArray hash =
        QCryptographicHash::hash(user + '|' + desktop, QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("sunveil-") + QString::fromLatin1(hash) + QStringLiteral(".lock");
}

SingleInstance::SingleInstance(const QString &folder)
    : m_folder(lockFolder(folder))
    , m_lock(m_folder + u'/' + lockName())
{
    m_lock.setStaleLockTime(0); // only a lock whose owner is gone is stale
}

SingleInstance::Claim SingleInstance::claim()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return Claim::Claimed;
    if (m_lock.error() == QLockFile::LockFailedError)
        return Claim::AlreadyHeld;
    m_failureReason = whyNoFile(m_folder);
    return Claim::NotCreatable;
}

QString SingleInstance::socketPath() const
{
    QString name = lockName();
    name.chop(int(QStringLiteral(".lock").size()));
    return m_folder + u'/' + name + QStringLiteral(".socket");
}
