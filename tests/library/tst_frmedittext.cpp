/*
 * Drives the message editor dialog through its child widgets, found by object name, over a
 * temporary library with two categories in one kind. Each test opens a fresh editor through
 * open(). Its refresh callback counts calls and reloads a KindPanel standing in for the main
 * window, so a test can check both the file on disk and the panel's list. Files are compared byte
 * for byte. A RecordingPrompter records the questions and errors shown and answers with what the
 * test sets before the action. init builds the library before any editor exists, and cleanup tears
 * things down in reverse.
 */
#include "fixtures.h"
#include "library/frmedittext.h"
#include "library/kindpanel.h"
#include "library/libraryfiles.h"
#include "library/messagelist.h"
#include "recordingprompter.h"

#include "controls/button/tavibutton.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using Fixtures::makeCategory;
using Fixtures::readBytes;
using Fixtures::writeBytes;

// The message editor over a temporary library, with an Emphasis panel standing in for the main
// window's current panel.
class TestFrmEditText final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test: a new temporary folder, a prompter with no recorded messages, and a
    // context built from both, so nothing carries over between tests.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompter = RecordingPrompter();
        m_context = Fixtures::context(m_prompter, m_dir->path());
        m_main = std::make_unique<KindPanel>(m_context, MessageKind::Emphasis);
        m_refreshes = 0;
        // Work's text.txt holds A, B and C in that order, and m_work keeps its folder path. Zeta
        // exists so the category list has a second row.
        m_work = makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                              {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Zeta"),
                     {QStringLiteral("Z")});
        // Getdir lists the categories and CheckedList restores ticks and selects the first one, so
        // m_main->messages() already holds A, B, C before any save.
        m_main->Getdir();
        m_main->CheckedList();
    }

    // The editor goes first because its refresh callback reaches into m_main. The folder goes last
    // because both widgets work on files inside it.
    void cleanup()
    {
        m_editor.reset();
        m_main.reset();
        m_dir.reset();
    }

    void opensOnTheFirstEmphasisCategory()
    {
        open();
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Sunveil - Edit message"));
        QVERIFY(m_editor->isModal());
        QCOMPARE(m_editor->size(), QSize(641, 321));
        // Three kinds are offered. The editor starts on index 0 and on that kind's first category,
        // Work.
        QCOMPARE(kinds()->count(), 3);
        QCOMPARE(kinds()->itemText(1), QStringLiteral("Successful messages"));
        QCOMPARE(kinds()->currentIndex(), 0);
        QCOMPARE(Fixtures::listTexts(categoriesList()),
                 QStringList({QStringLiteral("Work"), QStringLiteral("Zeta")}));
        QCOMPARE(categoriesList()->currentRow(), 0);
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // With no message chosen, the text box and the save button stay disabled.
        QVERIFY(!edit()->isEnabled());
        QVERIFY(!save()->isEnabled());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    void savesAnEditedMessageAndRefreshesTheMainWindow()
    {
        open();
        // Choosing a row loads that message into the text box and enables editing and saving.
        titles()->setCurrentRow(1);
        QCOMPARE(edit()->toPlainText(), QStringLiteral("B"));
        QVERIFY(edit()->isEnabled());
        QVERIFY(save()->isEnabled());

        edit()->setPlainText(QStringLiteral("Bz"));
        QTest::mouseClick(save(), Qt::LeftButton);
        // The expected bytes are the file's lines A, B, C with B replaced by Bz, written in
        // reverse order, each ended by CR LF, plus one more CR LF. The list shows them sorted.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")),
                 QByteArray("C\r\nBz\r\nA\r\n\r\n"));
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("Bz"), QStringLiteral("C")}));
        QCOMPARE(m_main->messages(),
                 QStringList({QStringLiteral("A"), QStringLiteral("Bz"), QStringLiteral("C")}));
        // The callback ran exactly once, which is how the main panel came to show Bz.
        QCOMPARE(m_refreshes, 1);
    }

    void lineBreaksBecomeSpaces()
    {
        open();
        titles()->setCurrentRow(0);
        // CR LF and a lone LF each become one space, and the text box is updated to the stored
        // form.
        edit()->setPlainText(QStringLiteral("one\r\ntwo\nthree"));
        QTest::mouseClick(save(), Qt::LeftButton);
        QCOMPARE(edit()->toPlainText(), QStringLiteral("one two three"));
        // A was the first line of the file, so after the reversal the edited text comes last.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")),
                 QByteArray("C\r\nB\r\none two three\r\n\r\n"));
    }

    void anEmptyTextLeavesABlankLine()
    {
        open();
        titles()->setCurrentRow(1);
        edit()->clear();
        QTest::mouseClick(save(), Qt::LeftButton);
        // An emptied message keeps its place as a blank line. ReadLibraryLines and the panel both
        // skip it, so only C and A remain as messages.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")), QByteArray("C\r\n\r\nA\r\n\r\n"));
        QCOMPARE(LibraryFiles::ReadLibraryLines(m_work + QStringLiteral("/text.txt")),
                 QStringList({QStringLiteral("C"), QStringLiteral("A")}));
        QCOMPARE(m_main->messages(), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    }

    void cancelAfterEditingWritesNothing()
    {
        open();
        titles()->setCurrentRow(1);
        edit()->setPlainText(QStringLiteral("changed"));
        // The close button hides the dialog without saving: the file keeps its original bytes and
        // no refresh happens.
        QTest::mouseClick(m_editor->findChild<TaviButton *>(QStringLiteral("cmdClose")),
                          Qt::LeftButton);
        QVERIFY(!m_editor->isVisible());
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")), QByteArray("A\r\nB\r\nC\r\n"));
        QCOMPARE(m_refreshes, 0);
    }

    void deletesThroughThePopUpMenu()
    {
        open();
        titles()->setCurrentRow(1);
        // The right click lands on row 0 while row 1 is current.
        QTest::mouseClick(titles()->viewport(), Qt::RightButton, {},
                          titles()->visualRect(titles()->model()->index(0, 0)).center());
        auto *menu = m_editor->findChild<QMenu *>(QStringLiteral("mnuEdit"));
        // QTRY_VERIFY waits, because the popup appears only once events are processed.
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->title(), QStringLiteral("فهرست"));
        QCOMPARE(titles()->currentRow(), 1); // the right press selects nothing
        QAction *del = menu->findChild<QAction *>(QStringLiteral("mnuEditDel"));
        QCOMPARE(del->text(), QStringLiteral("حذف نوشته انتخاب شده"));
        // The menu is closed and its action triggered directly, so the test does not depend on
        // clicking inside a popup.
        menu->hide();

        // Answered No, the question is recorded with its exact fields, its text ending in CR LF
        // and the chosen message, and the list keeps all three entries.
        m_prompter.answers = {Prompter::Answer::No};
        del->trigger();
        const Prompter::Message question{Prompter::Icon::Question,
                                         QStringLiteral("حذف نوشته"),
                                         QStringLiteral("واقعاً مي خواهيد اين جمله پاک شود؟:") +
                                             QStringLiteral("\r\nB"),
                                         Prompter::Buttons::YesNo,
                                         Prompter::Answer::No,
                                         true};
        QCOMPARE(m_prompter.messages, QList<Prompter::Message>{question});
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

        m_prompter.answers = {Prompter::Answer::Yes};
        del->trigger();
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("C")}));
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")), QByteArray("C\r\nA\r\n\r\n"));
        // The deleted text stays in the text box; only the list, the file and the main panel lose
        // it.
        QCOMPARE(edit()->toPlainText(), QStringLiteral("B"));
        QCOMPARE(m_main->messages(), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
    }

    void aRightPressWithNothingSelectedShowsNoMenu()
    {
        open();
        // Nothing is current here, unlike the popup test above, where row 1 was chosen first.
        QTest::mouseClick(titles()->viewport(), Qt::RightButton, {},
                          titles()->visualRect(titles()->model()->index(0, 0)).center());
        // Gives a popup that would open the chance to appear before the check.
        QCoreApplication::processEvents();
        QVERIFY(!m_editor->findChild<QMenu *>(QStringLiteral("mnuEdit"))->isVisible());
        QCOMPARE(titles()->currentRow(), -1);
    }

    void emptyKindsAndCategoriesWithoutMessagesAreQuiet()
    {
        // The success kind gets a category without text.txt and one with a message. m_work now
        // points at the latter.
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("health"));
        m_work = makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"),
                              {QStringLiteral("S1")});
        // Removes the folder the last check looks for, so its absence there shows the save created
        // nothing.
        QDir().rmdir(m_dir->filePath(QStringLiteral("Sunveil/advice")));
        open();
        kinds()->setCurrentIndex(2); // no Instructive category at all
        QCOMPARE(categoriesList()->count(), 0);
        QCOMPARE(titles()->count(), 0);

        kinds()->setCurrentIndex(1);
        // The order ignores case: health comes before Work.
        QCOMPARE(Fixtures::listTexts(categoriesList()),
                 QStringList({QStringLiteral("health"), QStringLiteral("Work")}));
        QCOMPARE(titles()->count(), 0); // health has no text.txt
        categoriesList()->setCurrentRow(1);
        QCOMPARE(Fixtures::listTexts(titles()), QStringList{QStringLiteral("S1")});
        QCOMPARE(m_prompter.messages.size(), 0);

        // Saving with no category chosen writes nothing anywhere.
        kinds()->setCurrentIndex(2);
        edit()->setPlainText(QStringLiteral("stray"));
        QTest::mouseClick(save(), Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("Sunveil/advice"))));
    }

    void aSaveWithNoMessageSelectedRewritesTheList()
    {
        // A blank line stands between A and B in the file.
        writeBytes(m_work + QStringLiteral("/text.txt"), "A\r\n\r\nB\r\nC\r\n");
        open();
        edit()->setPlainText(QStringLiteral("new"));
        QTest::mouseClick(save(), Qt::LeftButton);
        // No message is chosen, so the typed text is not added. The file is rewritten from its
        // non-blank lines in reverse order, and the blank line is gone.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")),
                 QByteArray("C\r\nB\r\nA\r\n\r\n"));
    }

    void anUnreadableMessageFileIsReported()
    {
        const QString broken =
            makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Broken"));
        // Broken sorts before Work and Zeta, so it becomes row 0 of the category list.
        QDir().mkpath(broken + QStringLiteral("/text.txt")); // a folder where the file should be
        open();
        categoriesList()->setCurrentRow(0);
        QCOMPARE(
            m_editor->findChild<QListWidget *>(QStringLiteral("lstCat"))->currentItem()->text(),
            QStringLiteral("Broken"));
        // The read failure is reported once, naming the procedure shown, and the titles stay
        // empty.
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 75 (Path/File access error) in procedure lstCat_Click of "
                     "Form frmEditText")});
        QCOMPARE(titles()->count(), 0);

        // Saving and deleting are refused: the file is never written blind.
        edit()->setPlainText(QStringLiteral("new"));
        QTest::mouseClick(save(), Qt::LeftButton);
        // The second recorded message is the refusal to save. The path is still a folder and no
        // refresh ran.
        QCOMPARE(m_prompter.messages.size(), 2);
        QVERIFY(m_prompter.messages.last().text.startsWith(
            QStringLiteral("The messages of the category \"Broken\" cannot be read: Error 75")));
        QVERIFY(QFileInfo(broken + QStringLiteral("/text.txt")).isDir());
        QCOMPARE(m_refreshes, 0);
        // After the warning the text is back under the cursor, selected.
        QCOMPARE(m_editor->focusWidget(), edit());
        QCOMPARE(edit()->textCursor().selectedText(), QStringLiteral("new"));
    }

    void writesStartFromTheFileAsItIsNow()
    {
        open();
        titles()->setCurrentRow(1); // B
        // Another program changes the file while the editor is open.
        writeBytes(m_work + QStringLiteral("/text.txt"), "A\r\nB\r\nC\r\nD\r\n");
        edit()->setPlainText(QStringLiteral("Bz"));
        QTest::mouseClick(save(), Qt::LeftButton);
        // The save reads the file again. D, written after the editor loaded, survives, and D, C,
        // Bz, A is the reversal of the current lines with B replaced.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")),
                 QByteArray("D\r\nC\r\nBz\r\nA\r\n\r\n"));
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("Bz"), QStringLiteral("C"),
                              QStringLiteral("D")}));
        // The current row follows the edited text to its new place.
        QCOMPARE(titles()->currentText(), QStringLiteral("Bz"));

        // The message being edited was removed elsewhere: the edited text is added, not lost.
        writeBytes(m_work + QStringLiteral("/text.txt"), "A\r\n");
        edit()->setPlainText(QStringLiteral("Bzz"));
        QTest::mouseClick(save(), Qt::LeftButton);
        // The message being edited is gone from the file, so Bzz is added to A before the
        // reversal.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")), QByteArray("Bzz\r\nA\r\n\r\n"));

        // A delete takes the one message out of the file as it is now.
        writeBytes(m_work + QStringLiteral("/text.txt"), "A\r\nBzz\r\nE\r\n");
        titles()->setCurrentRow(1);
        m_prompter.answers = {Prompter::Answer::Yes};
        m_editor->findChild<QAction *>(QStringLiteral("mnuEditDel"))->trigger();
        // The delete rereads the file: Bzz is found and removed although the list was loaded
        // before E appeared, and the list now shows E.
        QCOMPARE(readBytes(m_work + QStringLiteral("/text.txt")), QByteArray("E\r\nA\r\n\r\n"));
        QCOMPARE(Fixtures::listTexts(titles()),
                 QStringList({QStringLiteral("A"), QStringLiteral("E")}));
    }

private:
    // Builds the editor over the shared context. It must be exposed before mouse clicks and focus
    // checks can work.
    void open()
    {
        m_editor = std::make_unique<FrmEditText>(m_context, [this] {
            ++m_refreshes;
            m_main->refreshMessages();
        });
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    QString docs() const { return m_dir->path(); }
    // Here lstDir is the combo box of kinds, while in KindPanel the same object name is the
    // category list.
    QComboBox *kinds() const { return m_editor->findChild<QComboBox *>(QStringLiteral("lstDir")); }
    QListWidget *categoriesList() const
    {
        return m_editor->findChild<QListWidget *>(QStringLiteral("lstCat"));
    }
    MessageList *titles() const
    {
        return m_editor->findChild<MessageList *>(QStringLiteral("lstTitle"));
    }
    QPlainTextEdit *edit() const
    {
        return m_editor->findChild<QPlainTextEdit *>(QStringLiteral("txtEdit"));
    }
    TaviButton *save() const
    {
        return m_editor->findChild<TaviButton *>(QStringLiteral("cmdEdit"));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<KindPanel> m_main;
    std::unique_ptr<FrmEditText> m_editor;
    QString m_work;
    // Number of times the editor asked the main window to refresh; reset in init.
    int m_refreshes = 0;
};

QTEST_MAIN(TestFrmEditText)
#include "tst_frmedittext.moc"
