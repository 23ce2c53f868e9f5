/*
 * Reads typed pause lengths into PauseLength values, lists the menu's fixed choices, and works out
 * where a pause of a given length ends. PausePlan only compares a moment against that stored end.
 */
#include "pauseplan.h"

#include <QRegularExpression>

std::optional<PauseLength> PauseLength::parse(const QString &text, QString *why)
{
    // A refusal writes its reason only when the caller gave a place for it, and it gives no
    // length.
    const auto refuse = [why](const QString &reason) -> std::optional<PauseLength> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Case and surrounding spaces are ignored, so " 2H30M " reads as 2h30m.
    const QString given = text.trimmed().toLower();
    if (given.isEmpty())
        return refuse(QStringLiteral("A pause needs a length, such as 90s, 30m, 1h, 2h30m or "
                                     "tomorrow."));
    if (given == u"tomorrow")
        return PauseLength{true, 0};

    static const QRegularExpression pattern(
        QStringLiteral("^(?:(\\d{1,6})h)?(?:(\\d{1,6})m)?(?:(\\d{1,9})s)?$"));
    const QRegularExpressionMatch match = pattern.match(given);
    if (!match.hasMatch() || match.capturedLength(0) == 0) {
        return refuse(QStringLiteral("'%1' is not a length of time: give hours, minutes or "
                                     "seconds, such as 90s, 30m, 1h or 2h30m, or tomorrow.")
                          .arg(text.trimmed()));
    }
    // A missing part captures empty text, which converts to 0; e.g. "2h30m" gives 2*3600 + 30*60 +
    // 0 = 9000 seconds.
    const qint64 seconds = match.captured(1).toLongLong() * 3600 +
                           match.captured(2).toLongLong() * 60 + match.captured(3).toLongLong();
    // Only all-zero lengths such as "0m" or "0h0s" reach this.
    if (seconds <= 0)
        return refuse(
            QStringLiteral("A pause of '%1' would end before it began.").arg(text.trimmed()));
    if (seconds > LongestSeconds)
        return refuse(QStringLiteral("A pause of '%1' is longer than a week; use Stop instead.")
                          .arg(text.trimmed()));
    return PauseLength{false, seconds};
}

QList<PauseChoice> pauseChoices()
{
    return {{QStringLiteral("30 minutes"), PauseLength{false, 30 * 60}},
            {QStringLiteral("1 hour"), PauseLength{false, 3600}},
            {QStringLiteral("2 hours"), PauseLength{false, 2 * 3600}},
            {QStringLiteral("Until tomorrow"), PauseLength{true, 0}}};
}

PausePlan::PausePlan(QDateTime until)
    : m_until(std::move(until))
{}

bool PausePlan::isPaused(const QDateTime &now) const
{
    // An invalid end, the default, means no pause.
    return m_until.isValid() && now < m_until;
}

QDateTime PausePlan::endOf(const PauseLength &length, const QDateTime &now)
{
    if (length.untilTomorrow)
        return QDateTime(now.date().addDays(1), QTime(0, 0), now.timeSpec());
    return now.addSecs(length.seconds);
}
