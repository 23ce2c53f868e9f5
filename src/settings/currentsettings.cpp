/*
 * Keeps the current settings in memory and writes all of them to the settings file after each
 * change that alters a value, then emits changed and, for most setters, a narrower signal. Numbers
 * arrive as typed text: take keeps the text, and when it reads as a whole number in range, also
 * the value. LoadSettings fills the fields from the file with saving held off, then emits changed
 * once.
 */
#include "currentsettings.h"

#include "platform/numbertext.h"

#include <QScopedValueRollback>

CurrentSettings::CurrentSettings(const QString &settingsFile, QObject *parent)
    : QObject(parent)
    , m_file(settingsFile)
{}

// Returns whether text or value changed. With range 1 to 60 and value 5: "07" gives value 7 and
// text "7"; "abc" or "99" keeps value 5 but takes the text; "5" again returns false.
bool CurrentSettings::take(Number &number, const QString &text)
{
    const Number before = number;
    number.text = text;
    const std::optional<qint64> value =
        NumberText::toWholeNumber(text, number.minimum, number.maximum);
    // The text is rewritten only when the value changes: "05" while the value is 5 stays "05".
    if (value && int(*value) != number.value) {
        number.value = int(*value);
        number.text = QString::number(number.value);
    }
    return number.text != before.text || number.value != before.value;
}

// Order is save, then changed, then the narrower signal; a null signal, as setLocation passes,
// emits only changed.
void CurrentSettings::saveAndSay(void (CurrentSettings::*signal)())
{
    SaveSettings();
    emit changed();
    if (signal)
        emit(this->*signal)();
}

void CurrentSettings::changedNumber(Number &number, const QString &text,
                                    void (CurrentSettings::*signal)())
{
    if (take(number, text))
        saveAndSay(signal);
}

void CurrentSettings::setIntervalText(const QString &text)
{
    changedNumber(m_interval, text, &CurrentSettings::intervalChanged);
}

void CurrentSettings::setShowTimeText(const QString &text)
{
    changedNumber(m_showTime, text, &CurrentSettings::showTimeChanged);
}

void CurrentSettings::setFontSizeText(const QString &text)
{
    changedNumber(m_fontSize, text, &CurrentSettings::lettersChanged);
}

// A new size and a new font name together give one save and one lettersChanged.
void CurrentSettings::setLetters(const QString &fontName, const QString &fontSizeText)
{
    const bool sizeChanged = take(m_fontSize, fontSizeText);
    if (!sizeChanged && fontName == m_font)
        return;
    m_font = fontName;
    saveAndSay(&CurrentSettings::lettersChanged);
}

// An equal value neither saves nor signals.
template<typename T>
void CurrentSettings::change(T &setting, const T &value, void (CurrentSettings::*signal)())
{
    if (setting == value)
        return;
    setting = value;
    saveAndSay(signal);
}

void CurrentSettings::setColor(quint32 color)
{
    change(m_color, color, &CurrentSettings::lettersChanged);
}

void CurrentSettings::setLocation(int location)
{
    change(m_location, location, nullptr);
}

void CurrentSettings::setWhenSettings(const WhenSettings &when)
{
    change(m_when, when, &CurrentSettings::whenChanged);
}

// Goes through setWhenSettings so an unchanged pause saves nothing.
void CurrentSettings::setPauseUntil(const QDateTime &until)
{
    WhenSettings when = m_when;
    when.pauseUntil = until;
    setWhenSettings(when);
}

void CurrentSettings::setShowSettings(const ShowSettings &show)
{
    change(m_show, show, &CurrentSettings::showChanged);
}

// Emits without saving; the kind reaches the file at the next save of any setting, as does
// setAutoStart's state.
void CurrentSettings::chooseDisplayKind(MessageKind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    emit changed();
    emit kindChosen();
}

void CurrentSettings::setAutoStart(const QString &state)
{
    if (state == m_autoStart)
        return;
    m_autoStart = state;
    emit changed();
}

void CurrentSettings::SaveSettings()
{
    // What is being loaded is what the file says already.
    if (m_loading)
        return;
    // Every setting is written on each save, not only the one that changed.
    SettingsValues values;
    values.showTime = m_showTime.text;
    values.invertal = m_interval.text;
    values.color = QString::number(m_color);
    values.font = m_font;
    values.fontSize = m_fontSize.text;
    values.location = QString::number(m_location);
    values.autoStart = m_autoStart;
    values.options = QString::number(kindIndex(m_kind));
    m_when.toFile(values);
    m_show.toFile(values);
    m_file.save(values);
}

void CurrentSettings::LoadSettings()
{
    // Every key is read before the first value is taken. Taking a value saves nothing: a
    // start-up writes nothing it just read, so a start cut short can never leave the file half
    // written.
    const SettingsValues values = m_file.load();
    // The rollback sets m_loading back when the method leaves, however it leaves.
    const QScopedValueRollback loading(m_loading, true);
    if (!values.showTime.isNull())
        take(m_showTime, values.showTime);
    if (!values.invertal.isNull())
        take(m_interval, values.invertal);
    // An unreadable color, or one outside 0 to 0xffffff, keeps the current one.
    if (const auto color = NumberText::toWholeNumber(values.color, 0, 0xffffff))
        m_color = quint32(*color);
    if (!values.font.isNull())
        m_font = values.font;
    if (!values.fontSize.isNull())
        take(m_fontSize, values.fontSize);
    if (const auto location = NumberText::toWholeNumber(values.location, -1, 4))
        m_location = int(*location);
    if (!values.autoStart.isNull())
        m_autoStart = values.autoStart;
    // Only indexes 0 to 2 reach kindFromIndex.
    if (const auto option = NumberText::toWholeNumber(values.options, 0, 2))
        kindFromIndex(int(*option), &m_kind);
    // A value that cannot be read is the default, written cleanly at the next save; so is a pause
    // that ran out while the program was not running.
    m_when = WhenSettings::fromFile(values);
    if (m_when.pauseUntil.isValid() && m_when.pauseUntil <= QDateTime::currentDateTime())
        m_when.pauseUntil = QDateTime();
    m_show = ShowSettings::fromFile(values);
    emit changed();
}
