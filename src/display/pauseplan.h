#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// How long a pause lasts, as the user says it: "90s", "30m", "1h", "2h30m" (hours, minutes and
// seconds, each at most once and in that order), or "tomorrow" (until the day ends).
struct PauseLength
{
    static constexpr qint64 LongestSeconds = 7 * 24 * 3600;

    bool untilTomorrow = false;
    qint64 seconds = 0;

    // The length, or nothing and why not in *why.
    static std::optional<PauseLength> parse(const QString &text, QString *why = nullptr);

    bool operator==(const PauseLength &) const = default;
};

// The pauses offered in the notification icon's menu and in the "More settings…" dialog.
struct PauseChoice
{
    QString caption; // "30 minutes"
    PauseLength length;
};
QList<PauseChoice> pauseChoices();

// A pause of the display until a moment of the wall clock: no message shows before it.
class PausePlan final
{
public:
    explicit PausePlan(QDateTime until = QDateTime());

    QDateTime until() const { return m_until; }
    bool isPaused(const QDateTime &now) const;

    // Where a pause of that length begun now ends; a pause until tomorrow ends at the next
    // midnight.
    static QDateTime endOf(const PauseLength &length, const QDateTime &now);

private:
    QDateTime m_until;
};
