/*
 * Drives the main window as the program's shell: closing and minimising hide it to the
 * notification area, the icon and its menu bring it back, the start-up checkbox writes and removes
 * the entry, a plain start writes nothing, and the tray and command-line commands follow the
 * display cycle. init gives each row a new temporary folder, prompter and exit count. Each test
 * then builds its window through makeWindow, which replaces the check for a notification area and
 * counts exits in m_exits. Results are read back from disk with readBytes, and cleanup destroys
 * the window before its folder.
 */
#include "app/frmmain.h"
#include "app/instancecommands.h"
#include "controls/tray/trayicon.h"
#include "display/displaycycle.h"
#include "fakedesktop.h"
#include "fixtures.h"
#include "library/kindpanels.h"
#include "recordingprompter.h"

#include "platform/filesystem.h"
#include "platform/startupentry.h"
#include "settings/currentsettings.h"
#include "settings/moresettingsdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#include "platform/shortcutfile.h"
#endif

using Fixtures::readBytes;
using Fixtures::writeBytes;

class TestMainShell final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // A fresh prompter, so the messages checked in a test are only that test's own.
        m_prompter = RecordingPrompter();
        m_exits = 0;
        m_context = Fixtures::context(m_prompter, m_dir->path(), 1000);
    }

    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    void closeAndMinimiseHideToTheNotificationArea_data()
    {
        // Each row fakes the answer to whether a notification area exists, through makeWindow.
        QTest::addColumn<bool>("trayAvailable");
        QTest::newRow("with a notification area") << true;
        QTest::newRow("without one") << false;
    }

    void closeAndMinimiseHideToTheNotificationArea()
    {
        QFETCH(bool, trayAvailable);
        makeWindow(trayAvailable);
        m_window->startUp();
        QVERIFY(m_window->isVisible());
        QCOMPARE(m_window->size(), QSize(599, 503));
        // The icon is on even in the row that reports no notification area.
        QVERIFY(m_window->trayIcon().Tray());

        // close returns false. With a notification area the window hides; without one it only
        // minimises and stays visible.
        QVERIFY(!m_window->close()); // refused
        QCOMPARE(m_window->isVisible(), !trayAvailable);
        if (!trayAvailable)
            QVERIFY(m_window->isMinimized());

        m_window->restore();
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());

        m_window->showMinimized();
        // QTRY_COMPARE lets events run until the visibility matches. In neither row does
        // minimising reach the exit handler.
        QTRY_COMPARE(m_window->isVisible(), !trayAvailable);
        QCOMPARE(m_exits, 0);
    }

    void theIconBringsTheWindowBack()
    {
        makeWindow(true);
        m_window->startUp();
        m_window->hideToTray();
        QVERIFY(!m_window->isVisible());
        // A MouseDown of 1 brings the window back; in trayMenu, a MouseDown of 2 does not.
        emit m_window->trayIcon().MouseDown(1);
        QVERIFY(m_window->isVisible());

        m_window->hideToTray();
        emit m_window->trayIcon().DblClick();
        QVERIFY(m_window->isVisible());

        m_window->hideToTray();
        m_window->trayMenu().findChild<QAction *>(QStringLiteral("mnuShow"))->trigger();
        QVERIFY(m_window->isVisible());
        // The same item triggered while the window is up must not hide it again.
        m_window->trayMenu()
            .findChild<QAction *>(QStringLiteral("mnuShow"))
            ->trigger(); // opens only
        QVERIFY(m_window->isVisible());
    }

    void trayMenu()
    {
        makeWindow(true);
        QStringList texts;
        // Separators are recorded as "-" so the menu's layout is compared along with its texts.
        for (const QAction *action : m_window->trayMenu().actions())
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts,
                 QStringList({QStringLiteral("Open/Close Sunveil"), QStringLiteral("Start"),
                              QStringLiteral("Show next message now"), QStringLiteral("Pause"),
                              QStringLiteral("Resume"), QStringLiteral("More settings\u2026"),
                              QStringLiteral("-"), QStringLiteral("Exit")}));

        // Attached to the icon, so that every kind of notification area shows it on a right
        // click; the right click itself brings nothing back.
        QCOMPARE(m_window->trayIcon().platformIcon().contextMenu(), &m_window->trayMenu());
        m_window->startUp();
        m_window->hideToTray();
        // The right click goes through the MouseDown path, which must leave the hidden window
        // hidden.
        emit m_window->trayIcon().MouseDown(2);
        QVERIFY(!m_window->isVisible());
    }

    // With a dialog open over the window the icon still answers: minimised together, the window
    // and the dialog come back, the dialog in front; Exit ends the program from inside it.
    void theIconAnswersWhileADialogIsOpen_data()
    {
        // opener names the control clicked on the main window, and dialogName is the object name
        // the modal dialog must carry.
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("About") << QStringLiteral("cmdAbout") << QStringLiteral("frmAbout");
        QTest::newRow("editor") << QStringLiteral("tavibutton9") << QStringLiteral("frmEditText");
        QTest::newRow("Add category") << QStringLiteral("cmdAddCat") << QStringLiteral("frmAddCat");
    }

    void theIconAnswersWhileADialogIsOpen()
    {
        QFETCH(QString, opener);
        QFETCH(QString, dialogName);
        Fixtures::makeCategory(m_context.documentsFolder, QStringLiteral("Subliminal"),
                               QStringLiteral("Work"), {QStringLiteral("W1")});
        makeWindow(true);
        m_window->startUp();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QStringList seen;
        // The click below must not return until the dialog closes, so this zero-delay timer runs
        // inside the dialog's own loop. Each check adds a word to seen instead of using QVERIFY,
        // which would only return from the lambda.
        QTimer::singleShot(0, m_window.get(), [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            // Any other modal widget, or none, is left alone; seen then stays empty and the final
            // comparison fails.
            if (!dialog || dialog->objectName() != dialogName)
                return;
            seen << QStringLiteral("open");
            if (dialog->windowModality() == Qt::WindowModal)
                seen << QStringLiteral("modal to its window");
            // The dialog is minimised before its window, matching the case where both are
            // minimised together.
            dialog->showMinimized();
            m_window->showMinimized();
            // qWaitFor gives false when its timeout passes, so a window that never hides simply
            // drops "hidden".
            if (QTest::qWaitFor([&] { return !m_window->isVisible(); }))
                seen << QStringLiteral("hidden");
            emit m_window->trayIcon().MouseDown(1);
            // One left press must restore the window and un-minimise the dialog.
            if (m_window->isVisible() && !m_window->isMinimized() && !dialog->isMinimized())
                seen << QStringLiteral("back");
            if (QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }))
                seen << QStringLiteral("dialog in front");
            // Exit from the tray menu while the dialog is modal must still reach the exit handler.
            m_window->trayMenu().findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
            if (m_exits == 1)
                seen << QStringLiteral("exit");
            // Closing the dialog ends its loop, so the mouseClick below can return.
            dialog->close();
        });
        QTest::mouseClick(m_window->findChild<QWidget *>(opener), Qt::LeftButton);
        QCOMPARE(seen, QStringList({QStringLiteral("open"), QStringLiteral("modal to its window"),
                                    QStringLiteral("hidden"), QStringLiteral("back"),
                                    QStringLiteral("dialog in front"), QStringLiteral("exit")}));
    }

    void exitRemovesTheIcon()
    {
        makeWindow(true);
        m_window->startUp();
        // Exit from the menu and exit from the cmeExit control each count once and each take the
        // icon down; the icon is put back between them so the second exit has one to remove.
        m_window->trayMenu().findChild<QAction *>(QStringLiteral("mnuExit"))->trigger();
        QCOMPARE(m_exits, 1);
        QVERIFY(!m_window->trayIcon().Tray());
        m_window->trayIcon().setTray(true);
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("cmeExit")),
                          Qt::LeftButton);
        QCOMPARE(m_exits, 2);
        QVERIFY(!m_window->trayIcon().Tray());
    }

    void startUpEntryOnAndOff()
    {
        makeWindow(true);
        m_window->startUp();
        auto *box = m_window->findChild<QCheckBox *>(QStringLiteral("CheckStartUp"));
        // The path the entry must have inside the context's start-up folder.
        const QString entry = StartupEntry::path(m_context.startupFolder);

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
#ifdef Q_OS_WIN
        // value_or gives an empty Shortcut when the file cannot be read, so a missing entry fails
        // the comparison.
        QCOMPARE(ShortcutFile::read(entry).value_or(ShortcutFile::Shortcut{}).target,
                 m_context.programFile);
#else
        // Elsewhere the entry is text, and its Exec line must name the program file exactly.
        QVERIFY(readBytes(entry).contains("Exec=" + m_context.programFile.toUtf8() + "\n"));
#endif
        // Settings lines end in CRLF, so each key is matched with a line break on both sides,
        // which rules out a partial match.
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nAutoStart=On\r\n"));

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!QFile::exists(entry));
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nAutoStart=Off\r\n"));

        // Turning it off when the entry is already gone is no error.
        QTest::mouseClick(box, Qt::LeftButton);
        // The box is on again here, and the entry is deleted by hand, so the next click finds
        // nothing to remove.
        QFile::remove(entry);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nAutoStart=Off\r\n"));
        QVERIFY(m_prompter.messages.isEmpty());
    }

    void autoStartStartsTheDisplayHidden()
    {
        Fixtures::makeCategory(m_context.documentsFolder, QStringLiteral("Subliminal"),
                               QStringLiteral("Work"), {QStringLiteral("W1")});
        // Checked.txt lists the ticked categories, each after a CRLF; here Work is ticked.
        writeBytes(m_context.documentsFolder + QStringLiteral("/Sunveil/Subliminal/Checked.txt"),
                   "\r\nWork\r\n");
        // AutoStart=On makes startUp keep the window hidden and start the display at once.
        writeBytes(m_context.settingsFile, "[Settings]\r\nAutoStart=On\r\nShowTime=100\r\n");
        makeWindow(true);
        m_window->startUp();
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_window->trayIcon().Tray());
        QCOMPARE(m_window->settings().autoStart(), QStringLiteral("On"));
        QVERIFY(QFile::exists(StartupEntry::path(m_context.startupFolder)));
        // The cycle is already showing the only message of the ticked category.
        QCOMPARE(m_window->cycle().state(), DisplayCycle::State::Showing);
        QCOMPARE(m_window->cycle().currentMessage(), QStringLiteral("W1"));
        // The display read the ticks from disk: the window has no controls yet.
        QVERIFY(!m_window->isBuilt());
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("TabStrip1")));
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("settingsPanel")));

        // Opened from the notification area, the window is made as a start without the setting
        // makes it; the display goes on.
        m_window->trayMenu().findChild<QAction *>(QStringLiteral("mnuShow"))->trigger();
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->findChild<QCheckBox *>(QStringLiteral("CheckStartUp"))->isChecked());
        // Start is off and Stop is on, because the cycle was already running when the window was
        // built.
        QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("cmdStart"))->isEnabled());
        QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("cmdStop"))->isEnabled());
        auto *categories = m_window->findChild<QListWidget *>(QStringLiteral("lstDir"));
        QCOMPARE(categories->count(), 1);
        QCOMPARE(categories->item(0)->checkState(), Qt::Checked);
        QCOMPARE(categories->currentRow(), 0);
        QCOMPARE(m_window->cycle().state(), DisplayCycle::State::Showing);

        // From now on the display reads the list's ticks.
        categories->item(0)->setCheckState(Qt::Unchecked);
        QVERIFY(!m_window->kindPanels().categories(MessageKind::Emphasis).at(0).ticked);
        // Stopped so no display timer outlives the test.
        m_window->cycle().stop();
    }

    // A start that changes nothing writes nothing: killed at any moment, it leaves every file as
    // it was.
    void startUpWritesNothing_data()
    {
        QTest::addColumn<QString>("autoStart");
        QTest::newRow("window shown") << QStringLiteral("Off");
        QTest::newRow("launched on startup") << QStringLiteral("On");
    }

    void startUpWritesNothing()
    {
        QFETCH(QString, autoStart);
        const QString docs = m_context.documentsFolder;
        const char *kindFolders[] = {"Subliminal", "success", "advice"};
        // Thirty categories in each of three kinds. arg pads the number to two digits, so 7 gives
        // c07. Every i divisible by 3 is left out of Checked.txt: c00, c03 and so on up to c27,
        // ten in all, are unticked and the other twenty are ticked.
        for (const char *kind : kindFolders) {
            QByteArray ticks;
            for (int i = 0; i < 30; ++i) {
                const QString name = QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0'));
                Fixtures::makeCategory(docs, QString::fromLatin1(kind), name,
                                       {name + QStringLiteral("-1")});
                if (i % 3 != 0)
                    ticks += "\r\n" + name.toUtf8();
            }
            writeBytes(docs + QStringLiteral("/Sunveil/") + QLatin1String(kind) +
                           QStringLiteral("/Checked.txt"),
                       ticks + "\r\n");
        }
        // A complete settings file with one CRLF-ended line for each key; only AutoStart changes
        // from row to row.
        writeBytes(m_context.settingsFile,
                   "[Settings]\r\nShowTime=7\r\nInvertal=45\r\nColor=65280\r\nFont=Arial\r\n"
                   "FontSize=21\r\nLocation=3\r\nAutoStart=" +
                       autoStart.toUtf8() +
                       "\r\nOptions=1\r\nPauseUntil=\r\nQuietFrom=22:00\r\nQuietTo=07:00\r\n"
                       "ShowDays=12345\r\nHoldBackFullScreen=On\r\nHoldBackIdleMinutes=\r\n"
                       "Outline=2\r\nOutlineColor=0\r\nShadow=0\r\nShadowColor=0\r\n"
                       "FadeMs=0\r\nScreen=All\r\nOrder=Shuffled\r\nAnnounce=Off\r\n");
        // The start-up entry already exists, so an AutoStart=On start has nothing to create.
        StartupEntry::write(m_context.startupFolder, m_context.programFile);
        // A temporary file a killed save left behind goes; nothing else changes.
        const QString stale =
            docs + QStringLiteral("/Sunveil/success/c01/.text.txt.sunveil-Ab12Cd");
        writeBytes(stale, "half");

        QStringList files = {m_context.settingsFile, StartupEntry::path(m_context.startupFolder)};
        for (const char *kind : kindFolders)
            files.append(docs + QStringLiteral("/Sunveil/") + QLatin1String(kind) +
                         QStringLiteral("/Checked.txt"));
        // Each file's time is moved two days back, so any rewrite during start shows as a new time
        // even if the bytes are the same.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        QMap<QString, QByteArray> bytes;
        // The stale file is included so its bytes and time are taken too, but afterwards only its
        // absence is checked.
        for (const QString &path : std::as_const(files) + QStringList{stale}) {
            bytes[path] = readBytes(path);
            QFile file(path);
            // setFileTime needs an open file. ReadWrite without truncation leaves the contents as
            // they were.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }

        makeWindow(true);
        m_window->startUp();
        QCOMPARE(m_window->isVisible(), autoStart == QStringLiteral("Off"));
        QCOMPARE(m_window->cycle().isRunning(), autoStart == QStringLiteral("On"));
        // All thirty categories of the kind still load.
        QCOMPARE(m_window->kindPanels().categories(MessageKind::Instructive).size(), 30);
        QCOMPARE(m_prompter.messages.size(), 0);
        for (const QString &path : std::as_const(files)) {
            QCOMPARE(readBytes(path), bytes.value(path));
            // Asked of the file itself: on Windows, Qt reads a shortcut's target instead.
            QCOMPARE(FileSystem::modifiedMsecsSinceEpoch(path), old.toMSecsSinceEpoch());
        }
        QVERIFY(!QFileInfo::exists(stale));
        m_window->cycle().stop();
    }

    void missingHelpProgram()
    {
        makeWindow(true);
        m_window->show();
        QTest::mouseClick(m_window->findChild<QWidget *>(QStringLiteral("cmdHelp")),
                          Qt::LeftButton);
        // Exactly one prompt, with this text and the program's name as its title.
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 53 (File not found) in procedure cmdHelp_Click of Form frmMain")});
        QCOMPARE(m_prompter.messages.first().title, QStringLiteral("Sunveil"));
    }

    // The notification icon's commands and the command line's follow the display's state: the
    // one item that starts and stops, the next message, a pause that ends by itself or by Resume,
    // the tooltip that says so.
    void trayCommandsFollowTheState()
    {
        Fixtures::makeCategory(m_context.documentsFolder, QStringLiteral("Subliminal"),
                               QStringLiteral("Work"),
                               {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
        writeBytes(m_context.documentsFolder + QStringLiteral("/Sunveil/Subliminal/Checked.txt"),
                   "\r\nWork\r\n");
        makeWindow(true);
        // The fake clock is fixed at 11:00, so every pause end below can be worked out: 11:00 plus
        // 30 minutes gives 11:30.
        FakeWallClock clock;
        clock.time = QDateTime(QDate(2026, 3, 2), QTime(11, 0));
        FakeDesktop desktop;
        // Must come before startUp so the display takes its time and desktop state from the fakes.
        m_window->setWhenSources(clock, desktop);
        m_window->startUp();
        QMenu &menu = m_window->trayMenu();
        const auto action = [&menu](const char *name) {
            return menu.findChild<QAction *>(QString::fromLatin1(name));
        };
        QAction *startStop = action("mnuStartStop");
        QMenu *pause = menu.findChild<QMenu *>(QStringLiteral("mnuPause"));
        QVERIFY(startStop && pause);
        // While stopped the item offers Start; Next, Pause and Resume are greyed, and the tooltip
        // is just the name.
        QCOMPARE(startStop->text(), QStringLiteral("Start"));
        QVERIFY(!action("mnuNext")->isEnabled());
        QVERIFY(!pause->isEnabled());
        QVERIFY(!action("mnuResume")->isEnabled());
        QCOMPARE(m_window->trayIcon().Tooltip(), QStringLiteral("Sunveil"));

        startStop->trigger();
        QVERIFY(m_window->cycle().isRunning());
        QCOMPARE(startStop->text(), QStringLiteral("Stop"));
        QVERIFY(action("mnuNext")->isEnabled());
        // The cycle starts on W1, so Next moves it to W2.
        action("mnuNext")->trigger();
        QCOMPARE(m_window->cycle().currentMessage(), QStringLiteral("W2"));

        QStringList lengths;
        for (const QAction *length : pause->actions())
            lengths.append(length->text());
        QCOMPARE(lengths,
                 QStringList({QStringLiteral("30 minutes"), QStringLiteral("1 hour"),
                              QStringLiteral("2 hours"), QStringLiteral("Until tomorrow")}));
        // The 30-minute pause ends at 11:30, and the settings file stores that end in full
        // date-and-time form.
        pause->actions().at(0)->trigger();
        QCOMPARE(m_window->trayIcon().Tooltip(),
                 QStringLiteral("Sunveil \u2014 paused until 11:30"));
        QVERIFY(action("mnuResume")->isEnabled());
        QVERIFY(
            readBytes(m_context.settingsFile).contains("\r\nPauseUntil=2026-03-02T11:30:00\r\n"));
        InstanceCommands commands(*m_window);
        // The status output is tab-separated and ends in a line break.
        QCOMPARE(commands.run(QStringLiteral("status"), QString()).output,
                 QStringLiteral("paused until 11:30\t1\n"));

        action("mnuResume")->trigger();
        QCOMPARE(m_window->trayIcon().Tooltip(), QStringLiteral("Sunveil"));
        // Resume leaves PauseUntil empty rather than removing the key.
        QVERIFY(readBytes(m_context.settingsFile).contains("\r\nPauseUntil=\r\n"));

        // The same pause from the "More settings…" dialog.
        action("mnuMoreSettings")->trigger();
        MoreSettingsDialog *more = m_window->moreSettings();
        QVERIFY(more);
        auto *lblPause = more->findChild<QLabel *>(QStringLiteral("lblPause"));
        auto *cmbPause = more->findChild<QComboBox *>(QStringLiteral("cmbPause"));
        auto *cmdPause = more->findChild<QPushButton *>(QStringLiteral("cmdPause"));
        auto *cmdResume = more->findChild<QPushButton *>(QStringLiteral("cmdResume"));
        QVERIFY(lblPause && cmbPause && cmdPause && cmdResume);
        QCOMPARE(lblPause->text(), QStringLiteral("Not paused."));
        QVERIFY(cmdPause->isEnabled());
        QVERIFY(!cmdResume->isEnabled());
        cmbPause->setCurrentIndex(1); // 1 hour
        cmdPause->click();
        // One hour from 11:00 gives 12:00, and the dialog, the tooltip and the file all agree on
        // it.
        QCOMPARE(lblPause->text(), QStringLiteral("Paused until 12:00."));
        QCOMPARE(m_window->trayIcon().Tooltip(),
                 QStringLiteral("Sunveil \u2014 paused until 12:00"));
        QVERIFY(
            readBytes(m_context.settingsFile).contains("\r\nPauseUntil=2026-03-02T12:00:00\r\n"));
        QVERIFY(cmdResume->isEnabled());
        cmdResume->click();
        QCOMPARE(lblPause->text(), QStringLiteral("Not paused."));
        QCOMPARE(m_window->trayIcon().Tooltip(), QStringLiteral("Sunveil"));
        QVERIFY(!cmdResume->isEnabled());

        // A pause that runs out is forgotten by itself.
        pause->actions().at(3)->trigger(); // until tomorrow
        QCOMPARE(lblPause->text(), QStringLiteral("Paused until 00:00."));
        QCOMPARE(m_window->trayIcon().Tooltip(),
                 QStringLiteral("Sunveil \u2014 paused until 00:00"));
        // The clock reaches midnight, when the "Until tomorrow" pause runs out. QTRY waits for the
        // window to notice and clear the key on its own.
        clock.moveTo(QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
        QTRY_VERIFY(readBytes(m_context.settingsFile).contains("\r\nPauseUntil=\r\n"));
        QCOMPARE(m_window->trayIcon().Tooltip(), QStringLiteral("Sunveil"));

        // Stop ends a pause; Start while stopped and paused starts without it.
        QCOMPARE(commands.run(QStringLiteral("pause"), QStringLiteral("1h")).exitCode, 0);
        // Stop while paused clears the pause, and the dialog's Pause button greys out with a hint.
        startStop->trigger();
        QVERIFY(!m_window->cycle().isRunning());
        QVERIFY(!m_window->settings().whenSettings().pauseUntil.isValid());
        QVERIFY(!cmdPause->isEnabled());
        QVERIFY(lblPause->text().contains(QStringLiteral("press Start first")));
        // Only the first tab-separated field of the status is compared.
        QCOMPARE(commands.run(QStringLiteral("status"), QString()).output.section(u'\t', 0, 0),
                 QStringLiteral("stopped"));
        // Exit code 1 means the command cannot act while stopped. Exit code 2 means a length the
        // command cannot read, such as soon, or an unknown command.
        QCOMPARE(commands.run(QStringLiteral("pause"), QStringLiteral("1h")).exitCode, 1);
        QCOMPARE(commands.run(QStringLiteral("next"), QString()).exitCode, 1);
        QCOMPARE(commands.run(QStringLiteral("pause"), QStringLiteral("soon")).exitCode, 2);
        QCOMPARE(commands.run(QStringLiteral("bogus"), QString()).exitCode, 2);
        QCOMPARE(commands.run(QStringLiteral("start"), QString()).exitCode, 0);
        // QTRY because the start requested by the command takes effect only after events run.
        QTRY_VERIFY(m_window->cycle().isRunning());

        action("mnuMoreSettings")->trigger();
        // Triggering the item again while the dialog is open still leaves moreSettings() pointing
        // at a visible dialog.
        QVERIFY(m_window->moreSettings() && m_window->moreSettings()->isVisible());
        m_window->cycle().stop();
    }

private:
    void makeWindow(bool trayAvailable)
    {
        m_window = std::make_unique<FrmMain>(m_context);
        // Replaces the real check for a notification area with the row's fixed answer.
        m_window->setTrayAvailable([trayAvailable] { return trayAvailable; });
        // Exits are counted instead of ending the test program, so one test can check several of
        // them.
        m_window->setExitHandler([this] { ++m_exits; });
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<FrmMain> m_window;
    int m_exits = 0;
};

QTEST_MAIN(TestMainShell)
#include "tst_mainshell.moc"
