#pragma once

#include "display/pauseplan.h"
#include "settings/showsettings.h"
#include "settings/whensettings.h"

#include <QDialog>

#include <array>
#include <functional>

class ClickableLabel;
class LetterPreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class CurrentSettings;
class Prompter;
class TaviButton;

// The settings that do not fit into the settings panel, one page each: when messages may show
// (a pause, quiet hours, the days they show on, what holds them back) and how they show (outline,
// shadow, fade, screen and order, with a preview of the letters). Every change is saved at once,
// like every other setting.
class MoreSettingsDialog final : public QDialog
{
    Q_OBJECT

public:
    MoreSettingsDialog(CurrentSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

    QTabWidget &pages() const { return *m_pages; }
    // Whether the display runs: only a running display can be paused.
    void setRunning(bool running);
    // The wall clock the pause's end is told against.
    void setClock(std::function<QDateTime()> now);

signals:
    void pauseRequested(const PauseLength &length);
    void resumeRequested();

private:
    QWidget *buildWhenPage();
    QWidget *buildShowPage();
    void showSettings(const WhenSettings &when);
    void showPause(const QDateTime &until);
    void apply();
    void showLook(const ShowSettings &show);
    void applyLook();
    // The screens there are now, and the one chosen by name while it is absent.
    void fillScreens(const ShowSettings &show);
    void showPreview();
    void chooseColor(quint32 ShowSettings::*color);

    CurrentSettings &m_settings;
    Prompter &m_prompter;
    bool m_showing = false;
    bool m_running = false;
    std::function<QDateTime()> m_now = [] {
        return QDateTime::currentDateTime();
    };
    QTabWidget *m_pages;
    QLabel *lblPause = nullptr;
    QComboBox *cmbPause = nullptr;
    QPushButton *cmdPause = nullptr;
    QPushButton *cmdResume = nullptr;
    QCheckBox *chkQuietHours = nullptr;
    QTimeEdit *timQuietFrom = nullptr;
    QTimeEdit *timQuietTo = nullptr;
    std::array<QCheckBox *, 7> chkShowDay{};
    QCheckBox *chkHoldBackFullScreen = nullptr;
    QCheckBox *chkHoldBackIdle = nullptr;
    QSpinBox *spnHoldBackIdleMinutes = nullptr;
    QSpinBox *spnOutline = nullptr;
    ClickableLabel *lblOutlineColor = nullptr;
    QSpinBox *spnShadow = nullptr;
    ClickableLabel *lblShadowColor = nullptr;
    QSpinBox *spnFadeMs = nullptr;
    QComboBox *cmbScreen = nullptr;
    QComboBox *cmbOrder = nullptr;
    QCheckBox *chkAnnounce = nullptr;
    LetterPreview *picPreview = nullptr;
    TaviButton *cmdClose = nullptr;
};
