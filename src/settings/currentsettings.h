#pragma once

#include "library/messagekind.h"
#include "settings/displaysettings.h"
#include "settings/settingsfile.h"
#include "settings/showsettings.h"
#include "settings/whensettings.h"

#include <QObject>

// The settings in force: which kind is shown, where, in which font, size and colour, how long
// each message stays, how long the pause between messages is, when and how messages show. The
// file is read once, at start-up; every change is written to it at once. The settings panel is a
// view of them, made only when the main window is, and the display reads them at the moment of
// use.
//
// The three numbers are kept as typed, each beside the whole number of its up-down: a text that
// reads as a whole number in the up-down's range other than the up-down's own moves the up-down
// there and becomes that number ("7.6" becomes "8"); any other text is kept as it is.
class CurrentSettings final : public QObject, public DisplaySettings
{
    Q_OBJECT

public:
    // A number typed in a box and the value of the up-down beside it.
    struct Number
    {
        QString text;
        int value;
        int minimum;
        int maximum;
    };

    explicit CurrentSettings(const QString &settingsFile, QObject *parent = nullptr);

    MessageKind displayKind() const override { return m_kind; }
    QString intervalText() const override { return m_interval.text; }
    QString showTimeText() const override { return m_showTime.text; }
    QString fontName() const override { return m_font; }
    QString fontSizeText() const override { return m_fontSize.text; }
    quint32 color() const override { return m_color; }
    int location() const override { return m_location; }
    WhenSettings whenSettings() const override { return m_when; }
    ShowSettings showSettings() const override { return m_show; }
    QString autoStart() const { return m_autoStart; }
    const Number &interval() const { return m_interval; }
    const Number &showTime() const { return m_showTime; }
    const Number &fontSize() const { return m_fontSize; }

    // Each setter below saves a change at once and says what changed; one that changes nothing
    // does neither. Line breaks in a typed text are the caller's to remove.
    void setIntervalText(const QString &text);
    void setShowTimeText(const QString &text);
    void setFontSizeText(const QString &text);
    void setLetters(const QString &fontName, const QString &fontSizeText);
    void setColor(quint32 color);
    void setLocation(int location);
    void setWhenSettings(const WhenSettings &when);
    void setPauseUntil(const QDateTime &until);
    void setShowSettings(const ShowSettings &show);
    // The kind chosen to show: said, not saved; whoever switches the display saves when it could.
    void chooseDisplayKind(MessageKind kind);
    // Whether the program starts with the desktop ("On" or not): kept, not saved.
    void setAutoStart(const QString &state);

    // Takes the file's values; writes nothing. A key missing from the file keeps its value, one
    // that cannot be read is replaced by its default at the next save.
    void LoadSettings();
    // Writes every setting (nothing while loading).
    void SaveSettings();

signals:
    // Any value changed, or the file was read: for the views of the settings.
    void changed();
    // The kind to show was chosen (never while loading).
    void kindChosen();
    void intervalChanged();
    void showTimeChanged();
    // The letters' font name, size or colour changed.
    void lettersChanged();
    // When messages may show has changed.
    void whenChanged();
    // How messages show has changed.
    void showChanged();

private:
    // Saves a change and says so: `changed`, then the signal of what changed, if any.
    void saveAndSay(void (CurrentSettings::*signal)());
    // Gives whether the number changed.
    static bool take(Number &number, const QString &text);
    void changedNumber(Number &number, const QString &text, void (CurrentSettings::*signal)());
    // Takes a changed value, saves it and says so.
    template<typename T>
    void change(T &setting, const T &value, void (CurrentSettings::*signal)());

    SettingsFile m_file;
    Number m_showTime{QStringLiteral("10"), 10, 1, 100};
    Number m_interval{QStringLiteral("60"), 60, 1, 1000};
    quint32 m_color = 0x0000ff; // red
    QString m_font = QStringLiteral("Tahoma");
    Number m_fontSize{QStringLiteral("17"), 17, 1, 100};
    int m_location = -1;
    QString m_autoStart = QStringLiteral("0");
    MessageKind m_kind = MessageKind::Emphasis;
    WhenSettings m_when;
    ShowSettings m_show;
    bool m_loading = false;
};
