/*
 * Turns a CycleStatus into short text: line gives a lowercase state phrase, and tooltip gives the
 * program name, a dash and a phrase. For Paused and Quiet, both add " until " and the end time
 * when until is valid, formatted by clockText.
 */
#include "cyclestatus.h"

QString CycleStatus::clockText(const QDateTime &moment, const QDateTime &now)
{
    const qint64 ahead = now.msecsTo(moment);
    // Only moments from now up to 24 hours ahead show just the time; past moments and those a day
    // or more away also get a date. Example: at 22:00, a moment at 07:00 the next day is 9 hours
    // ahead and gives "07:00".
    if (ahead >= 0 && ahead < qint64(24) * 3600 * 1000)
        return moment.toString(QStringLiteral("HH:mm"));
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString CycleStatus::line(const QDateTime &now) const
{
    const auto until = [&](const QString &what) {
        return this->until.isValid()
                   ? what + QStringLiteral(" until ") + clockText(this->until, now)
                   : what;
    };
    switch (kind) {
    case Kind::Stopped:
        return QStringLiteral("stopped");
    case Kind::Running:
        break;
    case Kind::Paused:
        return until(QStringLiteral("paused"));
    case Kind::Quiet:
        return until(QStringLiteral("quiet"));
    case Kind::FullScreen:
        return QStringLiteral("held back: full-screen window");
    case Kind::Away:
        return QStringLiteral("held back: idle");
    }
    return QStringLiteral("running");
}

QString CycleStatus::tooltip(const QDateTime &now) const
{
    const QString name = QStringLiteral("Sunveil");
    const QString dash = QStringLiteral(" \u2014 ");
    const auto until = [&](const QString &what) {
        return name + dash + what +
               (this->until.isValid() ? QStringLiteral(" until ") + clockText(this->until, now)
                                      : QString());
    };
    switch (kind) {
    case Kind::Stopped:
    case Kind::Running:
        break;
    case Kind::Paused:
        return until(QStringLiteral("paused"));
    case Kind::Quiet:
        return until(QStringLiteral("quiet hours"));
    case Kind::FullScreen:
        return name + dash + QStringLiteral("held back by a full-screen window");
    case Kind::Away:
        return name + dash + QStringLiteral("held back while you are away");
    }
    // Stopped and Running both give the name alone.
    return name;
}
