/*
 * Turns the show settings in Settings.ini into ShowSettings and back. fromFile starts from the
 * defaults and replaces each one only with a value it can read, so a bad or missing value keeps
 * its default. toFile writes every value in one fixed spelling, so reading a file and then writing
 * it leaves clean text.
 */
#include "showsettings.h"

#include "settingsfile.h"

#include "platform/numbertext.h"

#include <optional>

namespace {

// The words the file uses: read in any case, written in this spelling.
const QString Primary = QStringLiteral("Primary");
const QString Mouse = QStringLiteral("Mouse");
const QString All = QStringLiteral("All");
const QString InOrder = QStringLiteral("InOrder");
const QString Shuffled = QStringLiteral("Shuffled");
const QString On = QStringLiteral("On");
const QString Off = QStringLiteral("Off");

// A whole decimal number within the range, with nothing else but spaces around it.
std::optional<int> wholeNumber(const QString &text, int minimum, int maximum)
{
    bool ok = false;
    // Base 10 on the trimmed text: "7" and " 7 " give 7, while "7.5" or "7px" fail. A number out
    // of range, such as 51 for Outline, is refused too.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok || value < minimum || value > maximum)
        return std::nullopt;
    return value;
}

// A colour value as Color holds it: 0x00BBGGRR, in decimal.
std::optional<quint32> colorValue(const QString &text)
{
    const std::optional<qint64> value = NumberText::toWholeNumber(text, 0, 0xffffff);
    if (!value)
        return std::nullopt;
    return quint32(*value);
}

bool sameWord(const QString &text, const QString &word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

ShowSettings ShowSettings::fromFile(const SettingsValues &values)
{
    ShowSettings show;
    show.outline = wholeNumber(values.outline, 0, MaxOutline).value_or(show.outline);
    show.outlineColor = colorValue(values.outlineColor).value_or(show.outlineColor);
    show.shadow = wholeNumber(values.shadow, 0, MaxShadow).value_or(show.shadow);
    show.shadowColor = colorValue(values.shadowColor).value_or(show.shadowColor);
    show.fadeMs = wholeNumber(values.fadeMs, 0, MaxFadeMs).value_or(show.fadeMs);

    const QString screen = values.screen.trimmed();
    // Mouse and All match in any case. An empty text or Primary keeps the default, and any other
    // text is taken as a screen name, trimmed but with its case kept.
    if (sameWord(screen, Mouse)) {
        show.screen = Screen::Mouse;
    } else if (sameWord(screen, All)) {
        show.screen = Screen::All;
    } else if (!screen.isEmpty() && !sameWord(screen, Primary)) {
        show.screen = Screen::Named;
        show.screenName = screen;
    }
    // Only Shuffled and On change these defaults; any other text keeps InOrder and no announcing.
    if (sameWord(values.order.trimmed(), Shuffled))
        show.order = Order::Shuffled;
    show.announce = sameWord(values.announce.trimmed(), On);
    return show;
}

void ShowSettings::toFile(SettingsValues &values) const
{
    values.outline = QString::number(outline);
    // Colours go out as decimal numbers: 0x0000FF is written "255".
    values.outlineColor = QString::number(outlineColor);
    values.shadow = QString::number(shadow);
    values.shadowColor = QString::number(shadowColor);
    values.fadeMs = QString::number(fadeMs);
    switch (screen) {
    case Screen::Primary:
        values.screen = Primary;
        break;
    case Screen::Mouse:
        values.screen = Mouse;
        break;
    case Screen::All:
        values.screen = All;
        break;
    case Screen::Named:
        // A Named screen without a name is written Primary, which reads back as Screen::Primary.
        values.screen = screenName.isEmpty() ? Primary : screenName;
        break;
    }
    values.order = order == Order::Shuffled ? Shuffled : InOrder;
    values.announce = announce ? On : Off;
}
