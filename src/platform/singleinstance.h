#pragma once

#include <QLockFile>
#include <QString>

// Tells a second start of the program by the same user on the same desktop from the first. The
// first instance holds a lock file in the user's runtime folder for as long as it runs; a lock
// left behind by a program that died is taken over.
class SingleInstance final
{
public:
    enum class Claim {
        Claimed,      // no other instance runs; this one holds the lock until it ends
        AlreadyHeld,  // another instance runs
        NotCreatable, // the lock file could not be made at all; failureReason() says why
    };

    // The lock for this user's desktop, in the given folder (the runtime folder when empty).
    explicit SingleInstance(const QString &folder = QString());

    Claim claim();
    QString folder() const { return m_folder; }
    // Why the lock could not be made, in the system's words.
    QString failureReason() const { return m_failureReason; }

    static QString lockName();
    // The local socket the instance listens on for commands, beside the lock.
    QString socketPath() const;

private:
    QString m_folder;
    QLockFile m_lock;
    QString m_failureReason;
};
