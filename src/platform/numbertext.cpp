#include "numbertext.h"

#include "rounding.h"

#include <QLocale>

#include <cmath>

namespace NumberText {

std::optional<double> toNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    double value = c.toDouble(trimmed, &ok);
    if (!ok) {
        // The user's own format: the application's locale, which is the system's (asking the
        // system itself at every call would read its settings anew each time).
        QLocale user;
        user.setNumberOptions(QLocale::RejectGroupSeparator);
        value = user.toDouble(trimmed, &ok);
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> toWholeNumber(const QString &text, qint64 minimum, qint64 maximum)
{
    const std::optional<double> number = toNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfEven(*number);
    if (rounded < static_cast<double>(minimum) || rounded > static_cast<double>(maximum))
        return std::nullopt;
    return static_cast<qint64>(rounded);
}

} // namespace NumberText
