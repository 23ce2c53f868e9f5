#pragma once

#include "settings/whensettings.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class SettingsPanel;
class TaviButton;

// The settings that do not fit into the settings panel, one page each: today, when messages may
// show (quiet hours, the days they show on, what holds them back). Every change is saved at once,
// through the settings panel, like every other setting.
class MoreSettingsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit MoreSettingsDialog(SettingsPanel &panel, QWidget *parent = nullptr);

    QTabWidget &pages() const { return *m_pages; }

private:
    QWidget *buildWhenPage();
    void showSettings(const WhenSettings &when);
    void apply();

    SettingsPanel &m_panel;
    bool m_showing = false;
    QTabWidget *m_pages;
    QCheckBox *chkQuietHours = nullptr;
    QTimeEdit *timQuietFrom = nullptr;
    QTimeEdit *timQuietTo = nullptr;
    std::array<QCheckBox *, 7> chkShowDay{};
    QCheckBox *chkHoldBackFullScreen = nullptr;
    QCheckBox *chkHoldBackIdle = nullptr;
    QSpinBox *spnHoldBackIdleMinutes = nullptr;
    TaviButton *cmdClose = nullptr;
};
