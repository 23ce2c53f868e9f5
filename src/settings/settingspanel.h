#pragma once

#include "library/messagekind.h"
#include "platform/appcontext.h"
#include "settings/displaysettings.h"
#include "settings/settingsfile.h"
#include "settings/showsettings.h"
#include "settings/whensettings.h"

#include <QWidget>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TaviButton;
class UpDown;

// The settings in force: which kind is shown, where, in which font, size and colour, how long
// each message stays and how long the pause between messages is. Every change is written to the
// settings file at once; the file is read once, at start-up.
class SettingsPanel final : public QWidget, public DisplaySettings
{
    Q_OBJECT

public:
    explicit SettingsPanel(const AppContext &context, QWidget *parent = nullptr);

    // What the display reads, always at the moment of use.
    MessageKind displayKind() const override;
    QString intervalText() const override;
    QString showTimeText() const override;
    QString fontName() const override;
    QString fontSizeText() const override;
    quint32 color() const override { return m_color; }
    int location() const override;
    QString autoStart() const { return m_autoStart; }
    void setAutoStart(const QString &state);
    WhenSettings whenSettings() const override { return m_when; }
    // Takes the settings of when messages may show and saves them, as every change is saved.
    void setWhenSettings(const WhenSettings &when);
    void setPauseUntil(const QDateTime &until);
    ShowSettings showSettings() const override { return m_show; }
    // Takes the settings of how messages show and saves them.
    void setShowSettings(const ShowSettings &show);
    // The colour dialog, for the other settings' colours; nothing when it was cancelled.
    std::optional<quint32> chooseColorFrom(quint32 initial) const;

    // Applies the file's values to the panel; writes nothing.
    void LoadSettings();
    // Writes every setting from the panel (nothing while loading).
    void SaveSettings();

signals:
    // An option button was selected, by the user or by the settings file.
    void kindChosen();
    void intervalChanged();
    void showTimeChanged();
    // The start-up box was clicked; its new state is checked.
    void startUpClicked(bool checked);
    // When messages may show has changed.
    void whenChanged();
    // How messages show has changed.
    void showChanged();
    // The letters' font name, size or colour changed.
    void lettersChanged();
    // The "More settings…" button was pressed.
    void moreSettingsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void setColor(quint32 value);
    void chooseColor();
    void chooseFont();
    void onBoxChanged(QLineEdit *box, UpDown *upDown);

    const AppContext &m_context;
    SettingsFile m_file;
    quint32 m_color = 0x0000ff; // red
    QString m_autoStart = QStringLiteral("0");
    WhenSettings m_when;
    ShowSettings m_show;
    bool m_loading = false;

    std::array<QRadioButton *, 3> OptionShowText{};
    QComboBox *cmbLocation = nullptr;
    QLabel *lblFont = nullptr;
    QLabel *lblColor = nullptr;
    UpDown *UpFontSize = nullptr;
    QLineEdit *txtFontSize = nullptr;
    UpDown *UpInvertal = nullptr;
    QLineEdit *txtInvertal = nullptr;
    UpDown *UpShowTime = nullptr;
    QLineEdit *txtShowTime = nullptr;
    QCheckBox *CheckStartUp = nullptr;
    TaviButton *cmdMoreSettings = nullptr;
};
