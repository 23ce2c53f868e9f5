/*
 * Tests the main window against a library that each test rebuilds in a temporary folder. The
 * "Subliminal" folder gets the categories Work and health, the "success" folder gets Beta and
 * alpha with Beta ticked in its Checked.txt, and the third kind gets no categories. The tests
 * check what startUp fills in, and that only the first kind's panel exists until kindPanels() is
 * asked for another. They also check how the tab strip swaps the shown frame, the Tab focus order,
 * and that the add and edit dialogs act on the chosen kind. Modal dialogs are driven from a
 * zero-delay timer queued before the click that opens them.
 */
#include "app/frmmain.h"
#include "fixtures.h"
#include "library/kindpanel.h"
#include "library/kindpanels.h"
#include "library/messagelist.h"
#include "recordingprompter.h"

#include "controls/button/tavibutton.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>

using Fixtures::makeCategory;
using Fixtures::readBytes;
using Fixtures::writeBytes;

// The main window's part in the message library: start-up, the tab strip and the dialogs it opens.
using namespace Qt::StringLiterals;

class TestFrmMain final : public QObject
{
    Q_OBJECT

private slots:
    // The window is constructed but not started, so each test decides when startUp runs. The
    // prompter is replaced so that its message count starts at zero.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompter = RecordingPrompter();
        m_context = Fixtures::context(m_prompter, m_dir->path());
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("health"),
                     {QStringLiteral("H2"), QStringLiteral("H1")});
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Beta"),
                     {QStringLiteral("B1")});
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("alpha"),
                     {QStringLiteral("A1")});
        // Ticks are stored one name per line with CRLF endings after a leading blank line, the
        // same layout the window writes later ("\r\nWork\r\n").
        writeBytes(docs() + QStringLiteral("/Sunveil/success/Checked.txt"), "\r\nBeta\r\n");
        m_window = std::make_unique<FrmMain>(m_context);
    }

    // The window is destroyed before the temporary folder that holds its library.
    void cleanup()
    {
        m_window.reset();
        m_dir.reset();
    }

    // The expected order puts health before Work and alpha before Beta, which a case-sensitive
    // byte order would reverse. The messages H2 and H1 are listed as H1, H2.
    void startUpFillsTheListsAndRestoresTheTicks()
    {
        m_window->startUp();
        QCOMPARE(list("lstDir")->currentItem()->text(), QStringLiteral("health"));
        QCOMPARE(Fixtures::listTexts(messageList("lstName")),
                 QStringList({QStringLiteral("H1"), QStringLiteral("H2")}));
        // The other kinds' panels are made when first asked for, as start-up left the first.
        QVERIFY(!m_window->kindPanels().isMade(MessageKind::Successful));
        QVERIFY(!m_window->kindPanels().isMade(MessageKind::Instructive));
        QCOMPARE(ticked(MessageKind::Successful), QStringList{QStringLiteral("Beta")});
        QCOMPARE(list("lstDirSuccess")->currentItem()->text(), QStringLiteral("alpha"));
        // Asking for the panel makes it, and its category list is empty because that kind has no
        // categories.
        m_window->kindPanels().panel(MessageKind::Instructive);
        QCOMPARE(list("lstDirAdvice")->count(), 0);
        // No Checked.txt exists for this kind, so nothing is ticked.
        QCOMPARE(ticked(MessageKind::Emphasis), QStringList());
        // Kinds that were never ticked and kinds without categories are no error.
        QCOMPARE(m_prompter.messages.size(), 0);
        // Starting writes nothing.
        QVERIFY(!QFileInfo::exists(docs() + QStringLiteral("/Sunveil/Subliminal/Checked.txt")));
        QVERIFY(!QFileInfo::exists(m_context.settingsFile));

        // The display cycle sees the ticks of the lists, not of the files.
        list("lstDir")->item(1)->setCheckState(Qt::Checked);
        QCOMPARE(ticked(MessageKind::Emphasis), QStringList{QStringLiteral("Work")});
        QCOMPARE(readBytes(docs() + QStringLiteral("/Sunveil/Subliminal/Checked.txt")),
                 QByteArray("\r\nWork\r\n"));
    }

    // Until the window is made, the display reads each kind's categories and ticks from disk, in
    // the order and with the ticks a panel made then would show; once it is made, the panels.
    void theDisplayReadsTheDiskUntilTheWindowIsMade()
    {
        using Entries = QList<LibraryFiles::TickEntry>;
        // A snapshot indexed by kindIndex, taken before startUp so the values come from disk.
        std::array<Entries, 3> onDisk;
        for (const MessageKind kind : AllMessageKinds)
            onDisk.at(std::size_t(kindIndex(kind))) = m_window->kindPanels().categories(kind);
        QVERIFY(!m_window->isBuilt());
        QVERIFY(!tabs());
        QCOMPARE(onDisk.at(0),
                 Entries({{QStringLiteral("health"), false}, {QStringLiteral("Work"), false}}));
        QCOMPARE(onDisk.at(1),
                 Entries({{QStringLiteral("alpha"), false}, {QStringLiteral("Beta"), true}}));
        QCOMPARE(onDisk.at(2), Entries());

        // Read once, as a panel fills its list once.
        const QString gamma = makeCategory(docs(), QStringLiteral("success"),
                                           QStringLiteral("gamma"), {QStringLiteral("G1")});
        QCOMPARE(m_window->kindPanels().categories(MessageKind::Successful), onDisk.at(1));
        QVERIFY(QDir(gamma).removeRecursively());

        m_window->startUp();
        QVERIFY(m_window->isBuilt());
        // Once built, each panel's tickEntries equal what the display read from disk.
        for (const MessageKind kind : AllMessageKinds) {
            QCOMPARE(m_window->kindPanels().panel(kind).tickEntries(),
                     onDisk.at(std::size_t(kindIndex(kind))));
        }
        // Item 1 of the success list is Beta, its only ticked entry, so unticking it leaves no
        // ticks.
        list("lstDirSuccess")->item(1)->setCheckState(Qt::Unchecked);
        QCOMPARE(ticked(MessageKind::Successful), QStringList());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    void startsOnTheEmphasisPanel()
    {
        m_window->startUp();
        QCOMPARE(label("lblCat")->text(), QStringLiteral("0"));
        QVERIFY(label("lblCat")->isHidden());
        QCOMPARE(tabs()->count(), 3);
        QCOMPARE(tabs()->tabText(0), QStringLiteral("Emphasis"));
        QCOMPARE(tabs()->tabText(1), QStringLiteral("Successful"));
        QCOMPARE(tabs()->tabText(2), QStringLiteral("Instructive"));
        // (168, 32) is where the shown panel sits. Hidden panels are parked at a negative x, such
        // as -1333 below.
        QCOMPARE(frame(0)->geometry(), QRect(168, 32, 417, 281));
        QVERIFY(!frame(0)->isHidden());
        QVERIFY(!frame(1) && !frame(2));
        m_window->kindPanels().panel(MessageKind::Successful);
        m_window->kindPanels().panel(MessageKind::Instructive);
        QVERIFY(frame(1)->isHidden());
        QVERIFY(frame(2)->isHidden());
        QVERIFY(frame(1)->x() < 0);
        // The Edit command is a TaviButton named tavibutton9 that sits on OrlaFrames1.
        auto *edit = m_window->findChild<TaviButton *>(QStringLiteral("tavibutton9"));
        QCOMPARE(edit->Caption(), QStringLiteral("Edit"));
        QCOMPARE(edit->parentWidget()->objectName(), QStringLiteral("OrlaFrames1"));
        QCOMPARE(edit->geometry(), QRect(16, 120, 102, 33));
    }

    void tabSwitchShowsOnePanelAndSelectsItsFirstCategory()
    {
        m_window->startUp();
        m_window->kindPanels().panel(MessageKind::Successful);
        // Row 1 is chosen before the switch so that the reset to row 0 (alpha, whose only message
        // is A1) can be seen.
        list("lstDirSuccess")->setCurrentRow(1);
        tabs()->setCurrentIndex(1);
        // The hidden lblCat holds the index of the current tab as text.
        QCOMPARE(label("lblCat")->text(), QStringLiteral("1"));
        QCOMPARE(frame(1)->pos(), QPoint(168, 32));
        QVERIFY(!frame(1)->isHidden());
        QVERIFY(frame(0)->isHidden());
        QCOMPARE(frame(0)->pos(), QPoint(-1333, 32));
        // Switching to tab 1 makes that panel only. The third panel stays unmade.
        QVERIFY(!frame(2));
        QCOMPARE(list("lstDirSuccess")->currentRow(), 0);
        QCOMPARE(Fixtures::listTexts(messageList("lstNameSuccess")),
                 QStringList{QStringLiteral("A1")});
        QCOMPARE(&m_window->kindPanels().currentPanel(),
                 &m_window->kindPanels().panel(MessageKind::Successful));

        // Switching to a kind without categories makes its panel and shows no message.
        tabs()->setCurrentIndex(2); // a kind without categories
        QCOMPARE(label("lblCat")->text(), QStringLiteral("2"));
        QVERIFY(!frame(2)->isHidden());
        QVERIFY(frame(1)->isHidden());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    // With the keyboard alone every control is reached, in the order it is read: the commands
    // down the left, the tabs and the shown kind's lists and their buttons, then the settings
    // row by row.
    void tabReachesEveryControlInReadingOrder()
    {
        m_window->startUp();
        m_window->show();
        QStringList order;
        QWidget *w = m_window->findChild<QWidget *>(QStringLiteral("cmdStart"));
        QVERIFY(w);
        // Follows nextInFocusChain from cmdStart and skips controls without Tab focus, hidden ones
        // and disabled ones. The 1000-step bound ends the loop even if the chain never returns to
        // its start.
        for (int step = 0; step < 1000; ++step, w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(m_window.get()) ||
                !w->isEnabled())
                continue;
            // Coming back to the first recorded control means the whole cycle has been seen.
            if (!order.isEmpty() && order.constFirst() == w->objectName())
                break;
            order << w->objectName();
        }
        // (Stop waits disabled while nothing shows; the shown kind's second Delete waits for a
        // message to be chosen.)
        QCOMPARE(order, QStringList({u"cmdStart"_s,
                                     u"tavibutton9"_s,
                                     u"cmdHelp"_s,
                                     u"cmdAbout"_s,
                                     u"cmeExit"_s,
                                     u"TabStrip1"_s,
                                     u"lstDir"_s,
                                     u"lstName"_s,
                                     u"cmdDelCat"_s,
                                     u"cmdAddCat"_s,
                                     u"cmdAddText"_s,
                                     u"OptionShowText(0)"_s,
                                     u"OptionShowText(1)"_s,
                                     u"OptionShowText(2)"_s,
                                     u"cmbLocation"_s,
                                     u"lblFont"_s,
                                     u"lblColor"_s,
                                     u"txtFontSize"_s,
                                     u"txtInvertal"_s,
                                     u"txtShowTime"_s,
                                     u"CheckStartUp"_s,
                                     u"cmdMoreSettings"_s}));
    }

    // Tab goes from the tab strip through the panels in kind order, then on to the buttons,
    // whichever order the panels were made in.
    void panelsMadeLateKeepTheTabOrder()
    {
        // Panels 2 and then 1 are made after panel 0 and out of kind order, which is the case this
        // test covers.
        m_window->startUp();
        tabs()->setCurrentIndex(2);
        tabs()->setCurrentIndex(1);
        QList<int> groups; // 0 the tab strip, 1 to 3 the panels, 4 anything after them
        QWidget *w = tabs();
        for (int step = 0; step < 1000; ++step, w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus))
                continue;
            // Anything that is neither the tab strip nor inside a panel frame counts as group 4,
            // "after the panels".
            int group = w == tabs() ? 0 : 4;
            for (int kind = 0; kind < 3; ++kind) {
                if (w == frame(kind) || frame(kind)->isAncestorOf(w))
                    group = kind + 1;
            }
            // Returning to the tab strip closes the cycle.
            if (!groups.isEmpty() && group == 0)
                break;
            // Consecutive controls in the same group collapse into one run, so groups lists the
            // order of the runs.
            if (groups.isEmpty() || groups.constLast() != group)
                groups.append(group);
        }
        // The first five runs must be the tab strip, panels 1 to 3 in kind order, and then the
        // rest.
        QCOMPARE(groups.mid(0, 5), QList<int>({0, 1, 2, 3, 4}));
        // Three runs in total across the panels means focus enters each panel exactly once.
        QCOMPARE(groups.count(1) + groups.count(2) + groups.count(3), 3);
    }

    void theAddButtonsWorkOnTheChosenKind()
    {
        m_window->startUp();
        m_window->show();
        tabs()->setCurrentIndex(1);
        QString dialogName;
        // mouseClick does not return while the modal dialog runs, so this lambda is queued first
        // and runs inside the dialog's own event loop.
        QTimer::singleShot(0, this, [&dialogName] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialogName = dialog->objectName();
            // The name "New one" becomes the folder "New-one", as the next checks show.
            dialog->findChild<QLineEdit *>(QStringLiteral("txtNewDir"))
                ->setText(QStringLiteral("New one"));
            QTest::mouseClick(dialog->findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(m_window->findChild<TaviButton *>(QStringLiteral("cmdAddCatSuccess")),
                          Qt::LeftButton);
        QCOMPARE(dialogName, QStringLiteral("frmAddCat"));
        QVERIFY(QFileInfo(docs() + QStringLiteral("/Sunveil/success/New-one")).isDir());
        QCOMPARE(list("lstDirSuccess")->currentItem()->text(), QStringLiteral("New-one"));

        // In the add-a-message dialog, txtNewDir is a plain text edit, unlike the line edit of the
        // same name in the category dialog.
        QTimer::singleShot(0, this, [] {
            QWidget *dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtNewDir"))
                ->setPlainText(QStringLiteral("Hello"));
            QTest::mouseClick(dialog->findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(m_window->findChild<TaviButton *>(QStringLiteral("cmdAddTextSuccess")),
                          Qt::LeftButton);
        // The message goes into text.txt of New-one, which the previous step left as the current
        // category. The message is followed by two CRLFs.
        QCOMPARE(readBytes(docs() + QStringLiteral("/Sunveil/success/New-one/text.txt")),
                 QByteArray("Hello\r\n\r\n"));
    }

    void theEditorRefreshesTheChosenPanel()
    {
        m_window->startUp();
        m_window->show();
        QString dialogName;
        // Row 0 of the editor's titles is H1. Saving it as H0 and closing must leave the main
        // panel showing H0 and H2, refreshed without a restart.
        QTimer::singleShot(0, this, [&dialogName] {
            QWidget *editor = QApplication::activeModalWidget();
            QVERIFY(editor);
            dialogName = editor->objectName();
            auto *titles = editor->findChild<MessageList *>(QStringLiteral("lstTitle"));
            titles->setCurrentRow(0);
            editor->findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"))
                ->setPlainText(QStringLiteral("H0"));
            QTest::mouseClick(editor->findChild<TaviButton *>(QStringLiteral("cmdEdit")),
                              Qt::LeftButton);
            QTest::mouseClick(editor->findChild<TaviButton *>(QStringLiteral("cmdClose")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(m_window->findChild<TaviButton *>(QStringLiteral("tavibutton9")),
                          Qt::LeftButton);
        QCOMPARE(dialogName, QStringLiteral("frmEditText"));
        QCOMPARE(Fixtures::listTexts(messageList("lstName")),
                 QStringList({QStringLiteral("H0"), QStringLiteral("H2")}));
    }

private:
    // Root handed to makeCategory. The library's files lie below it, in the subfolder named in the
    // paths checked above.
    QString docs() const { return m_dir->path(); }
    QListWidget *list(const char *name) const
    {
        return m_window->findChild<QListWidget *>(QString::fromLatin1(name));
    }
    MessageList *messageList(const char *name) const
    {
        return m_window->findChild<MessageList *>(QString::fromLatin1(name));
    }
    QLabel *label(const char *name) const
    {
        return m_window->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QTabBar *tabs() const { return m_window->findChild<QTabBar *>(QStringLiteral("TabStrip1")); }
    // Returns null for a panel that has not been made yet, which the tests use to check that
    // panels are made only when asked for.
    QWidget *frame(int index) const
    {
        return m_window->findChild<QWidget *>(QStringLiteral("OptionsFrames(%1)").arg(index));
    }
    // Reads through categories(), so before the window is built it reports the ticks on disk, and
    // afterwards the ticks in the panels' lists.
    QStringList ticked(MessageKind kind) const
    {
        QStringList names;
        for (const auto &entry : m_window->kindPanels().categories(kind)) {
            if (entry.ticked)
                names.append(entry.name);
        }
        return names;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<FrmMain> m_window;
};

QTEST_MAIN(TestFrmMain)
#include "tst_frmmain.moc"
