#pragma once

#include "library/messagekind.h"
#include "platform/appcontext.h"
#include "settings/moresettingsdialog.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class DesktopState;
class DisplayCycle;
class FlashHost;
class KindPanel;
class KindPanels;
class OrlaFrames;
class QAction;
class QLabel;
class QMenu;
class QTabBar;
class SettingsPanel;
class CurrentSettings;
class TaviButton;
class TrayIcon;
class WallClock;
struct PauseLength;

// The main window: the command buttons, the three kind panels behind the tab strip, the settings
// panel and the display cycle they drive, and the notification icon it hides to. The cycle reads
// the ticks of the panels' category lists and the settings in force. The window's controls are
// made when it is first shown: a program started with the desktop works from the notification
// area without them until the window is opened.
class FrmMain final : public QWidget
{
    Q_OBJECT

public:
    explicit FrmMain(const AppContext &context, QWidget *parent = nullptr);
    ~FrmMain() override;

    // The start-up sequence: the icon in the notification area, the settings; then, with the
    // start-with-the-desktop setting on, the display started and the window left unmade, otherwise
    // the window shown with its category lists filled, the first Emphasis category selected and
    // the ticks restored.
    void startUp();

    KindPanels &kindPanels() const { return *m_kindPanels; }
    // Whether the window's controls have been made.
    bool isBuilt() const { return OrlaFrames1 != nullptr; }
    void setVisible(bool visible) override;

    // Brings the window back in its normal state, in front.
    void restore();
    // Hides the window to the notification area; with no notification area it is minimised.
    void hideToTray();
    // Removes the icon and ends the program.
    void exitProgram();

    // What the Start and Stop buttons, the notification icon's menu and the command line do. A
    // start during a pause ends the pause; a stop ends it too.
    void startCycle();
    void stopCycle();
    void showNextMessage();
    // Pauses a running display; gives false when it is stopped.
    bool pauseFor(const PauseLength &length);
    void resumeCycle();
    // Opens the "More settings…" dialog, or brings it forward.
    void openMoreSettings();
    MoreSettingsDialog *moreSettings() const { return m_moreSettings; }
    // The wall clock the display's rules go by.
    QDateTime now() const;

    TrayIcon &trayIcon() const { return *TrayIcon1; }
    QMenu &trayMenu() const { return *mnuFile; }
    DisplayCycle &cycle() const { return *m_cycle; }
    FlashHost &flash() const { return *m_flash; }
    CurrentSettings &settings() const { return *m_settings; }

    // Tests decide whether there is a notification area and what ending the program does.
    void setTrayAvailable(std::function<bool()> available);
    void setExitHandler(std::function<void()> exit);
    // Tests give the display a clock and a desktop of their own.
    void setWhenSources(WallClock &clock, DesktopState &desktop);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The controls of the window, once; then, after start-up, the lists filled.
    void buildWindow();
    void fillKindLists();
    void buildShell();
    void openAddCategory();
    void openAddMessage();
    void openEditor();
    void onStartUpClicked(bool checked);
    void onHelpClicked();
    void onAboutClicked();
    void onTrayMouseDown(int button);
    void buildTrayCommands();
    // The icon's tooltip and the menu's captions follow the display's state.
    void showCycleState();

    const AppContext &m_context;
    std::function<bool()> m_trayAvailable;
    std::function<void()> m_exit;
    OrlaFrames *OrlaFrames1 = nullptr;
    OrlaFrames *OrlaFrames2 = nullptr;
    KindPanels *m_kindPanels = nullptr;
    TaviButton *cmdStart = nullptr;
    TaviButton *cmdStop = nullptr;
    TaviButton *tavibutton9 = nullptr;
    TaviButton *cmdHelp = nullptr;
    TaviButton *cmdAbout = nullptr;
    TaviButton *cmeExit = nullptr;
    CurrentSettings *m_settings = nullptr;
    SettingsPanel *m_settingsPanel = nullptr;
    FlashHost *m_flash = nullptr;
    DisplayCycle *m_cycle = nullptr;
    TrayIcon *TrayIcon1 = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuShow = nullptr;
    // The items between mnuShow and the separator.
    QAction *mnuStartStop = nullptr;
    QAction *mnuNext = nullptr;
    QMenu *mnuPause = nullptr;
    QAction *mnuResume = nullptr;
    QAction *mnuMoreSettings = nullptr;
    QAction *mnuLine1 = nullptr;
    QAction *mnuExit = nullptr;
    WallClock *m_clock = nullptr;
    DesktopState *m_desktop = nullptr;
    bool m_startedUp = false;
    QPointer<MoreSettingsDialog> m_moreSettings;
};
