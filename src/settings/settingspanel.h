#pragma once

#include "settings/currentsettings.h"

#include <QWidget>

#include <array>

class ClickableLabel;
class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TaviButton;
class UpDown;

// The settings panel of the main window: the kind to show, the location, the letters' font, size
// and colour, the interval, the show time and the start-up box. It shows the settings in force and
// hands every change to them, which save it.
class SettingsPanel final : public QWidget
{
    Q_OBJECT

public:
    SettingsPanel(CurrentSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

signals:
    // The start-up box was clicked; its new state is checked.
    void startUpClicked(bool checked);
    // The "More settings…" button was pressed.
    void moreSettingsRequested();

private:
    void buildControls();
    void connectControls();
    // Brings every control to the settings in force.
    void showSettings();
    void chooseColor();
    void chooseFont();
    void onBoxChanged(QLineEdit *box, void (CurrentSettings::*take)(const QString &));

    CurrentSettings &m_settings;
    Prompter &m_prompter;

    std::array<QRadioButton *, 3> OptionShowText{};
    QComboBox *cmbLocation = nullptr;
    ClickableLabel *lblFont = nullptr;
    ClickableLabel *lblColor = nullptr;
    UpDown *UpFontSize = nullptr;
    QLineEdit *txtFontSize = nullptr;
    UpDown *UpInvertal = nullptr;
    QLineEdit *txtInvertal = nullptr;
    UpDown *UpShowTime = nullptr;
    QLineEdit *txtShowTime = nullptr;
    QCheckBox *CheckStartUp = nullptr;
    TaviButton *cmdMoreSettings = nullptr;
};
