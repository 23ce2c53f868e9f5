/*
 * Builds the main window and wires the settings, kind panels, flash host and display cycle
 * together, then drives them from the buttons, the notification icon's menu and outside callers.
 * The constructor makes those parts and their connections at once. The controls wait for the first
 * setVisible(true) in buildWindow. The lists are filled once startUp has loaded the settings, by
 * whichever of the two runs last. showCycleState keeps the menu's captions and the tooltip in step
 * with the cycle through statusChanged. Closing and minimising hide the window; only exitProgram
 * ends the program, through the replaceable m_exit.
 */
#include "frmmain.h"

#include "controls/button/tavibutton.h"
#include "controls/frame/orlaframes.h"
#include "controls/kit/accessiblefactory.h"
#include "controls/tray/trayicon.h"
#include "display/displaycycle.h"
#include "display/flashhost.h"
#include "display/pauseplan.h"
#include "frmabout.h"
#include "library/frmaddcat.h"
#include "library/frmaddtext.h"
#include "library/frmedittext.h"
#include "library/kindpanel.h"
#include "library/kindpanels.h"
#include "library/libraryfolders.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "look/frameinstances.h"
#include "look/programicon.h"
#include "platform/atomicfile.h"
#include "platform/desktopstate.h"
#include "platform/failure.h"
#include "platform/programstarter.h"
#include "platform/startupentry.h"
#include "platform/systemdesktop.h"
#include "platform/systemwallclock.h"
#include "platform/twips.h"
#include "settings/currentsettings.h"
#include "settings/moresettingsdialog.h"
#include "settings/settingspanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

#include <array>

namespace {

// Every button of the command column gets 0 for placeCommandButton's extra argument, so the table
// in buildWindow needs no column for it.
TaviButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                       CommandIcon icon, QRect place)
{
    return placeCommandButton(parent, name, caption, icon, 0, place);
}

} // namespace

// With CustomizeWindowHint only the listed hints are kept, so the fixed-size window gets no
// maximise button. The notification-area check and the exit start as the real ones.
FrmMain::FrmMain(const AppContext &context, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_trayAvailable([] { return QSystemTrayIcon::isSystemTrayAvailable(); })
    , m_exit([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Sunveil V1.0"));
    installAccessibleFactory<FrmMain, WindowAccessible>();
    // The font first: every control is made with it, so none is laid out twice.
    setFont(panelFont());
    // Outer size 9105 x 8055 twips: a client area of 8985 x 7545.
    setFixedSize(twipsToPixels(8985), twipsToPixels(7545));

    // The order is fixed: the flash host takes the settings by reference, and the cycle takes the
    // settings, the kind panels and the flash host.
    m_settings = new CurrentSettings(context.settingsFile, this);
    m_kindPanels = new KindPanels(context, this);
    m_flash = new FlashHost(context, *m_settings, this);
    m_cycle = new DisplayCycle(context, *m_kindPanels, *m_settings, *m_flash, this);

    connect(m_kindPanels, &KindPanels::addCategoryRequested, this, &FrmMain::openAddCategory);
    connect(m_kindPanels, &KindPanels::addMessageRequested, this, &FrmMain::openAddMessage);
    connect(m_cycle, &DisplayCycle::runningChanged, this, [this](bool running) {
        // cmdStart is null until buildWindow has run; buildWindow then reads isRunning itself, so
        // a change before that is not lost.
        if (cmdStart) {
            cmdStart->setEnabled(!running);
            cmdStop->setEnabled(running);
        }
        // The dialog deletes itself on close and the QPointer then reads null, so only an open
        // dialog is told.
        if (m_moreSettings)
            m_moreSettings->setRunning(running);
    });
    connect(m_cycle, &DisplayCycle::statusChanged, this, &FrmMain::showCycleState);
    // A pause that ran out is forgotten, once the cycle has gone on.
    connect(
        m_cycle, &DisplayCycle::pauseEnded, this,
        [this] {
            // The queued connection runs this after the cycle's own handling returns. A pause set
            // again meanwhile has a later end and is kept: with the clock at 12:00, an end of
            // 11:59 is cleared, one of 13:00 is not.
            const QDateTime until = m_settings->whenSettings().pauseUntil;
            if (until.isValid() && until <= now())
                m_settings->setPauseUntil(QDateTime());
        },
        Qt::QueuedConnection);
    // Each setting goes straight to its user: the when rules and the interval to the cycle, the
    // show time to the flash host; a hidden message is reported to the cycle.
    connect(m_settings, &CurrentSettings::whenChanged, m_cycle, &DisplayCycle::onWhenChanged);
    connect(m_flash, &FlashHost::messageHidden, m_cycle, &DisplayCycle::onMessageHidden);
    connect(m_settings, &CurrentSettings::intervalChanged, m_cycle,
            &DisplayCycle::onIntervalChanged);
    connect(m_settings, &CurrentSettings::showTimeChanged, m_flash, &FlashHost::onShowTimeChanged);
    connect(m_settings, &CurrentSettings::kindChosen, this, [this] {
        // The settings are written only when switchKind gives true.
        if (m_cycle->switchKind())
            m_settings->SaveSettings();
    });
    // buildShell calls showCycleState, which reads m_cycle, so the cycle must exist first. m_clock
    // is still null there, so that first tooltip goes by QDateTime::currentDateTime.
    buildShell();
    setWhenSources(*new SystemWallClock(this), *makeSystemDesktop(this));
    m_flash->setCompositor(*makeSystemCompositor(this));
}

void FrmMain::setVisible(bool visible)
{
    // Each show passes here, so the controls are made just before the window first appears; hiding
    // never makes them.
    if (visible)
        buildWindow();
    QWidget::setVisible(visible);
}

void FrmMain::buildWindow()
{
    // isBuilt tests OrlaFrames1, which is set just below, so a second show returns here.
    if (isBuilt())
        return;
    // Made in this order, which is the order Tab goes through them, as the window is read: the
    // column of commands top to bottom, the tab strip with the shown kind's lists and their
    // buttons, then the settings.
    OrlaFrames1 = OrlaFramesInstances::makeButtonColumnFrame(this);
    OrlaFrames2 = OrlaFramesInstances::makeSettingsFrame(this);
    struct Command
    {
        TaviButton *FrmMain::*button;
        const char16_t *name;
        const char16_t *caption;
        CommandIcon icon;
        int top;
    };
    // Each row names the member that keeps its button, through a pointer to member, and its top
    // edge for twipsRect. The tops step by 720, but by 840 from Stop to Edit.
    static constexpr std::array<Command, 6> Commands = {{
        {&FrmMain::cmdStart, u"cmdStart", u"Start", CommandIcon::Start, 240},
        {&FrmMain::cmdStop, u"cmdStop", u"Stop", CommandIcon::Stop, 960},
        {&FrmMain::tavibutton9, u"tavibutton9", u"Edit", CommandIcon::Edit, 1800},
        {&FrmMain::cmdHelp, u"cmdHelp", u"Help", CommandIcon::Help, 2520},
        {&FrmMain::cmdAbout, u"cmdAbout", u"About", CommandIcon::About, 3240},
        {&FrmMain::cmeExit, u"cmeExit", u"Exit", CommandIcon::Exit, 3960},
    }};
    for (const Command &command : Commands) {
        this->*command.button = makeButton(OrlaFrames1, QString::fromUtf16(command.name),
                                           QString::fromUtf16(command.caption), command.icon,
                                           twipsRect(240, command.top, 1530, 495));
    }
    m_kindPanels->build();
    m_settingsPanel = new SettingsPanel(*m_settings, *m_context.prompter, OrlaFrames2);
    m_settingsPanel->setObjectName(QStringLiteral("settingsPanel"));
    m_settingsPanel->setGeometry(OrlaFrames2->rect());
    // startUp may have started the cycle while the window was unmade, so the buttons take its
    // state now rather than waiting for runningChanged.
    const bool running = m_cycle->isRunning();
    cmdStart->setEnabled(!running);
    cmdStop->setEnabled(running);

    connect(tavibutton9, &TaviButton::Click, this, &FrmMain::openEditor);
    connect(cmdStart, &TaviButton::Click, this, &FrmMain::startCycle);
    connect(cmdStop, &TaviButton::Click, this, &FrmMain::stopCycle);
    connect(cmdHelp, &TaviButton::Click, this, &FrmMain::onHelpClicked);
    connect(cmdAbout, &TaviButton::Click, this, &FrmMain::onAboutClicked);
    connect(cmeExit, &TaviButton::Click, this, &FrmMain::exitProgram);
    connect(m_settingsPanel, &SettingsPanel::moreSettingsRequested, this,
            &FrmMain::openMoreSettings);
    connect(m_settingsPanel, &SettingsPanel::startUpClicked, this, &FrmMain::onStartUpClicked);
    // Before startUp the settings are not loaded, so the lists wait; startUp fills them itself
    // when the window is already built.
    if (m_startedUp)
        fillKindLists();
}

void FrmMain::fillKindLists()
{
    // Filling comes before the selection and the ticks.
    m_kindPanels->fillLists();
    m_kindPanels->selectFirstEmphasisCategory();
    m_kindPanels->restoreTicks();
}

void FrmMain::setWhenSources(WallClock &clock, DesktopState &desktop)
{
    // now() and showCycleState read this clock; the cycle gets both sources.
    m_clock = &clock;
    m_desktop = &desktop;
    m_cycle->attachWhen(clock, desktop);
}

void FrmMain::buildShell()
{
    // Drawn once, for the window and the notification area.
    const QIcon icon = programIcon();
    setWindowIcon(icon);

    TrayIcon1 = new TrayIcon(this);
    TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
    TrayIcon1->setIcon(icon);
    TrayIcon1->setTooltip(QStringLiteral("Sunveil"));
    TrayIcon1->setBaloonText(QStringLiteral("Sunveil"));
    // A press other than a right click, or a double click, brings the window back.
    connect(TrayIcon1, &TrayIcon::MouseDown, this, &FrmMain::onTrayMouseDown);
    connect(TrayIcon1, &TrayIcon::DblClick, this, &FrmMain::restore);

    // The notification icon's menu; it is never shown as a menu bar.
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuShow = mnuFile->addAction(QStringLiteral("Open/Close Sunveil"));
    mnuShow->setObjectName(QStringLiteral("mnuShow"));
    // The separator must exist before buildTrayCommands, which inserts each command in front of
    // it.
    mnuLine1 = mnuFile->addSeparator();
    mnuLine1->setObjectName(QStringLiteral("mnuLine1"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuShow, &QAction::triggered, this, &FrmMain::restore);
    connect(mnuExit, &QAction::triggered, this, &FrmMain::exitProgram);
    buildTrayCommands();
    TrayIcon1->setContextMenu(mnuFile);
}

void FrmMain::buildTrayCommands()
{
    // Between "Open/Close Sunveil" and the separator before "Exit".
    const auto add = [this](const QString &name, const QString &caption) {
        auto *action = new QAction(caption, mnuFile);
        action->setObjectName(name);
        mnuFile->insertAction(mnuLine1, action);
        return action;
    };
    // Each insert goes in front of the separator, so the calls' order is the menu's: Open/Close
    // Sunveil, Start, Show next message now, Pause, Resume, More settings…, the separator, Exit.
    mnuStartStop = add(QStringLiteral("mnuStartStop"), QStringLiteral("Start"));
    mnuNext = add(QStringLiteral("mnuNext"), QStringLiteral("Show next message now"));
    mnuPause = new QMenu(QStringLiteral("Pause"), mnuFile);
    mnuPause->setObjectName(QStringLiteral("mnuPause"));
    mnuFile->insertMenu(mnuLine1, mnuPause);
    for (const PauseChoice &choice : pauseChoices()) {
        QAction *action = mnuPause->addAction(choice.caption);
        // Copied into the lambda, so each item pauses for its own length. pauseFor's result is
        // dropped; showCycleState disables the submenu while the cycle is stopped.
        const PauseLength pause = choice.length;
        connect(action, &QAction::triggered, this, [this, pause] { pauseFor(pause); });
    }
    mnuResume = add(QStringLiteral("mnuResume"), QStringLiteral("Resume"));
    mnuMoreSettings = add(QStringLiteral("mnuMoreSettings"), QStringLiteral("More settings\u2026"));

    connect(mnuStartStop, &QAction::triggered, this, [this] {
        if (m_cycle->isRunning())
            stopCycle();
        else
            startCycle();
    });
    connect(mnuNext, &QAction::triggered, this, &FrmMain::showNextMessage);
    connect(mnuResume, &QAction::triggered, this, &FrmMain::resumeCycle);
    connect(mnuMoreSettings, &QAction::triggered, this, &FrmMain::openMoreSettings);
    // Gives the new items their first captions and states, before any statusChanged arrives.
    showCycleState();
}

void FrmMain::showCycleState()
{
    const bool running = m_cycle->isRunning();
    const CycleStatus status = m_cycle->status();
    mnuStartStop->setText(running ? QStringLiteral("Stop") : QStringLiteral("Start"));
    mnuNext->setEnabled(running);
    mnuPause->setEnabled(running);
    // Next and Pause need a running cycle; Resume needs a paused status.
    mnuResume->setEnabled(status.kind == CycleStatus::Kind::Paused);
    // The tooltip reaches the notification area when the icon is put there again.
    const QString tooltip = status.tooltip(m_clock ? now() : QDateTime::currentDateTime());
    // Compared first, so an unchanged text does not put the icon in the notification area again.
    if (tooltip != TrayIcon1->Tooltip()) {
        TrayIcon1->setTooltip(tooltip);
        if (TrayIcon1->Tray())
            TrayIcon1->setTray(true);
    }
}

QDateTime FrmMain::now() const
{
    // Needs setWhenSources to have run; before that m_clock is null.
    return m_clock->now();
}

void FrmMain::startCycle()
{
    // The pause is cleared first, so a start during a pause ends it; a running cycle is not
    // started again.
    if (m_settings->whenSettings().pauseUntil.isValid())
        m_settings->setPauseUntil(QDateTime());
    if (!m_cycle->isRunning())
        m_cycle->start();
}

void FrmMain::stopCycle()
{
    m_cycle->stop();
    // The pause is cleared after the cycle has stopped.
    if (m_settings->whenSettings().pauseUntil.isValid())
        m_settings->setPauseUntil(QDateTime());
}

void FrmMain::showNextMessage()
{
    m_cycle->showNext();
}

bool FrmMain::pauseFor(const PauseLength &length)
{
    // A stopped cycle stores nothing and gives false.
    if (!m_cycle->isRunning())
        return false;
    // The end is kept in the settings, worked out from the length and the clock's time now.
    m_settings->setPauseUntil(PausePlan::endOf(length, now()));
    return true;
}

void FrmMain::resumeCycle()
{
    // With no pause set, nothing is written.
    if (m_settings->whenSettings().pauseUntil.isValid())
        m_settings->setPauseUntil(QDateTime());
}

void FrmMain::openMoreSettings()
{
    // A new dialog is made only when none is open; otherwise the open one is shown again and
    // brought forward.
    if (!m_moreSettings) {
        m_moreSettings = new MoreSettingsDialog(*m_settings, *m_context.prompter, this);
        m_moreSettings->setAttribute(Qt::WA_DeleteOnClose);
        // The dialog asks this window for the time, so a clock given through setWhenSources holds
        // there too.
        m_moreSettings->setClock([this] { return now(); });
        m_moreSettings->setRunning(m_cycle->isRunning());
        connect(m_moreSettings, &MoreSettingsDialog::pauseRequested, this, &FrmMain::pauseFor);
        connect(m_moreSettings, &MoreSettingsDialog::resumeRequested, this, &FrmMain::resumeCycle);
    }
    m_moreSettings->show();
    m_moreSettings->raise();
    m_moreSettings->activateWindow();
}

void FrmMain::setTrayAvailable(std::function<bool()> available)
{
    m_trayAvailable = std::move(available);
}

void FrmMain::setExitHandler(std::function<void()> exit)
{
    m_exit = std::move(exit);
}

void FrmMain::onStartUpClicked(bool checked)
{
    // The startup entry and the setting change together and are saved in one go, run through
    // reportAndStop with the prompter and a text naming this step.
    reportAndStop(*m_context.prompter,
                  QStringLiteral(") in procedure CheckStartUp_Click of Form frmMain"), [&] {
                      if (checked) {
                          StartupEntry::write(m_context.startupFolder, m_context.programFile);
                          m_settings->setAutoStart(QStringLiteral("On"));
                      } else {
                          StartupEntry::remove(m_context.startupFolder);
                          m_settings->setAutoStart(QStringLiteral("Off"));
                      }
                      m_settings->SaveSettings();
                  });
}

void FrmMain::onHelpClicked()
{
#ifdef Q_OS_WIN
    // The help program's name depends on the platform; it is looked for in the program's folder.
    const QString help = QStringLiteral("/Help.exe");
#else
    const QString help = QStringLiteral("/sunveil-help");
#endif
    reportAndStop(*m_context.prompter,
                  QStringLiteral(") in procedure cmdHelp_Click of Form frmMain"),
                  [&] { startProgram(m_context.programFolder + help); });
}

void FrmMain::onAboutClicked()
{
    // Modal: exec returns once the box is closed, and the box goes with this scope.
    FrmAbout about(m_context, this);
    about.exec();
}

void FrmMain::onTrayMouseDown(int button)
{
    // A right click opens the menu attached to the icon; the notification area shows it.
    if (button != 2)
        restore();
}

void FrmMain::restore()
{
    // The window comes back, and with it every dialog open over it, the last opened in front: a
    // dialog minimised with the window comes back too.
    QList<QWidget *> windows;
    // Walks from the active modal box up through its parents' windows to this one, prepending
    // each. With a prompt over More settings, the list becomes this, More settings, the prompt.
    for (QWidget *window = QApplication::activeModalWidget(); window && window != this;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        windows.prepend(window);
    // The window itself goes first, so each dialog is raised after it.
    windows.prepend(this);
    for (QWidget *window : std::as_const(windows)) {
        window->showNormal();
        window->raise();
    }
    // The last is the topmost modal box, or this window when there is none.
    windows.last()->activateWindow();
}

void FrmMain::hideToTray()
{
    // The icon is put in the notification area before the window hides, so the program stays
    // reachable.
    TrayIcon1->setTray(true);
    if (m_trayAvailable())
        hide();
    else
        showMinimized(); // with nowhere to return from, the window stays reachable
}

void FrmMain::exitProgram()
{
    // The icon is taken away before m_exit ends the program.
    TrayIcon1->setTray(false);
    m_exit();
}

void FrmMain::closeEvent(QCloseEvent *event)
{
    // Closing never ends the program: only Exit does.
    event->ignore();
    hideToTray();
}

void FrmMain::changeEvent(QEvent *event)
{
    // The base class handles the change first.
    QWidget::changeEvent(event);
    // A minimised window goes to the notification area, once the minimising is done.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_trayAvailable()) {
        // Checked again when the timer fires, since the window may have been restored before the
        // zero-delay timer ran.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && m_trayAvailable())
                hide();
        });
    }
}

FrmMain::~FrmMain() = default;

void FrmMain::startUp()
{
    // What an earlier run killed in the middle of a save left behind goes first.
    const qint64 started = QDateTime::currentMSecsSinceEpoch();
    LibraryFolders::removeStaleTemporaries(m_context.documentsFolder, started);
    AtomicFile::removeStaleTemporaries(QFileInfo(m_context.settingsFile).absolutePath(), started);
    AtomicFile::removeStaleTemporaries(m_context.startupFolder, started);

    // The icon is up before the settings are read.
    TrayIcon1->setTray(true);
    m_settings->LoadSettings();
    // Set before the fill, so a buildWindow that runs later fills the lists itself.
    m_startedUp = true;
    if (isBuilt())
        fillKindLists();
    // onStartUpClicked writes "On" or "Off"; any other text counts as off here.
    if (m_settings->autoStart() == QStringLiteral("On")) {
        // The entry is written again, then the display starts; the window is made when it is
        // first opened.
        onStartUpClicked(true);
        // The window is never shown here, so buildWindow does not run until it is first opened.
        m_cycle->start();
        hideToTray();
        return;
    }
    // show goes through setVisible, which builds the window and, since m_startedUp is set, fills
    // the lists.
    show();
}

void FrmMain::openAddCategory()
{
    // Both add dialogs work on the panel current when they open.
    FrmAddCat dialog(*m_context.prompter, m_kindPanels->currentPanel(), this);
    dialog.exec();
}

void FrmMain::openAddMessage()
{
    FrmAddText dialog(*m_context.prompter, m_kindPanels->currentPanel(), this);
    dialog.exec();
}

void FrmMain::openEditor()
{
    // The callback asks for the current panel each time it runs, not when the editor opens.
    FrmEditText editor(
        m_context, [this] { m_kindPanels->currentPanel().refreshMessages(); }, this);
    editor.exec();
}
