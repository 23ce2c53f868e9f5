/*
 * Tests KindPanel for the Emphasis kind against the category folders and tick file of a temporary
 * library. Each test checks the bytes on disk, the panel's lists and buttons, and the prompts a
 * RecordingPrompter records. The usual order is to build folders with the fixtures, call Getdir to
 * list the categories, and call CheckedList to restore ticks and select the first one. The test
 * then acts through buttons, list items or addMessage, setting Yes/No answers on the prompter
 * before the click that asks. Several tests change a file between loading and acting, to show that
 * writes start from the file as it is now. Others show that unreadable files, and links leading
 * out of the library, are refused instead of overwritten.
 */
#include "fixtures.h"
#include "library/kindpanel.h"
#include "library/librarypaths.h"
#include "library/messagelist.h"
#include "platform/atomicfile.h"
#include "platform/filesystem.h"
#include "recordingprompter.h"

#include "controls/button/tavibutton.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Fixtures::makeCategory;
using Fixtures::readBytes;
using Fixtures::writeBytes;

// The panel of one kind over a small library in a temporary folder.
class TestKindPanel final : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets its own library folder, an empty prompter and a panel that has read nothing
    // yet. Nothing is on disk until the test creates it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_prompter = RecordingPrompter();
        m_context = Fixtures::context(m_prompter, m_dir->path());
        m_panel = std::make_unique<KindPanel>(m_context, MessageKind::Emphasis);
    }

    // The panel goes before the folder it reads.
    void cleanup()
    {
        m_panel.reset();
        m_dir.reset();
    }

    void listsFoldersOnlyWithoutRegardToCase()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("health"));
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("apple"));
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral(".hidden"));
        // A tick file holding only a line end names no category, so no entry starts ticked.
        writeBytes(kindFolder() + QStringLiteral("Checked.txt"), "\r\n");
        writeBytes(kindFolder() + QStringLiteral("notes.txt"), "x\r\n");
        writeBytes(kindFolder() + QStringLiteral(".dotfile"), "x\r\n");

        // Getdir alone lists the categories without selecting one.
        m_panel->Getdir();
        // Only non-hidden folders count, sorted without regard to case: apple, health, Work. The
        // dot folder and the three files are left out.
        QCOMPARE(names(), QStringList({QStringLiteral("apple"), QStringLiteral("health"),
                                       QStringLiteral("Work")}));
        QCOMPARE(categories()->currentRow(), -1);
        for (const auto &entry : m_panel->tickEntries())
            QVERIFY(!entry.ticked);
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    // What sync tools and editors leave in a library folder is no category; names that merely
    // look alike are.
    void leftoversOfSyncToolsAreNoCategories_data()
    {
        // Each row names one extra folder created next to Work and whether it should be listed.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("listed");
        QTest::newRow("Syncthing's marker") << QStringLiteral(".stfolder") << false;
        QTest::newRow("a hidden folder") << QStringLiteral(".trash") << false;
        QTest::newRow("a conflict copy")
            << QStringLiteral("Work.sync-conflict-20261201-101500-ABCDEFG") << false;
        QTest::newRow("an Office lock") << QStringLiteral("~$Work") << false;
        QTest::newRow("a temporary folder") << QStringLiteral("upload.TMP") << false;
        // The rows expected to be listed share a trait with an excluded row, a dot, a leading
        // tilde or the letters tmp, without matching its whole pattern.
        QTest::newRow("a dot inside") << QStringLiteral("Mr. Smith") << true;
        QTest::newRow("a tilde first") << QStringLiteral("~ideas") << true;
        QTest::newRow("tmp in the name") << QStringLiteral("tmp notes") << true;
    }

    void leftoversOfSyncToolsAreNoCategories()
    {
        QFETCH(QString, name);
        QFETCH(bool, listed);
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        makeCategory(docs(), QStringLiteral("Subliminal"), name);
        m_panel->Getdir();
        QCOMPARE(names().contains(name), listed);
        // Work is checked in every row too, so a passing row cannot come from an empty listing.
        QVERIFY(names().contains(QStringLiteral("Work")));
    }

    void missingOrEmptyKindFolderListsNothing()
    {
        // Neither the kind folder nor any category exists yet.
        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(categories()->count(), 0);

        // An existing but empty kind folder behaves the same.
        QDir().mkpath(kindFolder());
        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(categories()->count(), 0);
        QCOMPARE(m_prompter.messages.size(), 0);
        // Listing and restoring did not create the tick file.
        QVERIFY(!QFile::exists(tickFile()));
        // Without a category there is nothing to delete and nowhere to add a message.
        QVERIFY(button("cmdAddCat")->isEnabled());
        QVERIFY(!button("cmdDelCat")->isEnabled());
        QVERIFY(!button("cmdAddText")->isEnabled());
        QVERIFY(!button("CmdDelText")->isEnabled());
    }

    void tickingRewritesTheTickFile()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("health"));
        m_panel->Getdir();

        // Item 1 is Work, because health sorts first.
        categories()->item(1)->setCheckState(Qt::Checked);
        // Each tick change rewrites the whole file: a leading blank line, then each ticked name in
        // list order with CR LF. Ticking health second still puts it before Work.
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\nWork\r\n"));
        categories()->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\nhealth\r\nWork\r\n"));
        categories()->item(0)->setCheckState(Qt::Unchecked);
        categories()->item(1)->setCheckState(Qt::Unchecked);
        // With nothing ticked, only the leading line end is left.
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\n"));
        // Ticking does not select.
        QCOMPARE(categories()->currentRow(), -1);
    }

    void restoresTicks_data()
    {
        // tickBytes is written as the tick file (empty means no file), ticked names the entries
        // expected ticked, and afterwards is what the file must hold after restoring.
        QTest::addColumn<QByteArray>("tickBytes");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QByteArray>("afterwards");

        // Restoring only reads the file; it is rewritten at the next change of a tick.
        QTest::newRow("exact case only, read only")
            << QByteArray("\r\nWork\r\nwork\r\nGone\r\n") << QStringList{QStringLiteral("Work")}
            << QByteArray("\r\nWork\r\nwork\r\nGone\r\n");
        QTest::newRow("only vanished names: left as it is")
            << QByteArray("\r\nGone\r\nOld\r\n") << QStringList{}
            << QByteArray("\r\nGone\r\nOld\r\n");
        // The leading blank line is optional, and the last name needs no line end.
        QTest::newRow("without the leading blank line")
            << QByteArray("Work\r\nhealth")
            << QStringList{QStringLiteral("health"), QStringLiteral("Work")}
            << QByteArray("Work\r\nhealth");
        QTest::newRow("no tick file") << QByteArray() << QStringList{} << QByteArray("<missing>");
    }

    void restoresTicks()
    {
        QFETCH(QByteArray, tickBytes);
        QFETCH(QStringList, ticked);
        QFETCH(QByteArray, afterwards);
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // health's file has a blank line between H2 and H1.
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("health"),
                     {QStringLiteral("H2"), QStringLiteral(""), QStringLiteral("H1")});
        // Only rows with bytes create a tick file.
        if (!tickBytes.isEmpty())
            writeBytes(tickFile(), tickBytes);

        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(tickedNames(), ticked);
        QCOMPARE(readBytes(tickFile()), afterwards);
        // The first category is selected and its messages shown, sorted, ticked or not.
        QCOMPARE(categories()->currentRow(), 0);
        QCOMPARE(m_panel->selectedCategory(), QStringLiteral("health"));
        // The blank line is skipped and the rest sorted, so H1 comes before H2.
        QCOMPARE(m_panel->messages(), QStringList({QStringLiteral("H1"), QStringLiteral("H2")}));
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    void categoryClickLoadsMessagesAndSetsButtons()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("alpha"),
                     {QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("c")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("beta")); // no text.txt
        m_panel->Getdir();
        categories()->setCurrentRow(0);
        // The sort ignores case: A, b, c.
        QCOMPARE(m_panel->messages(),
                 QStringList({QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
        messages()->setCurrentRow(1);
        // Choosing a message enables the button that deletes it.
        QVERIFY(button("CmdDelText")->isEnabled());

        categories()->setCurrentRow(1);
        // A category without text.txt shows no messages and raises no error. A message can be
        // added to it but none deleted.
        QCOMPARE(m_panel->messages(), QStringList());
        QVERIFY(button("cmdAddText")->isEnabled());
        QVERIFY(button("cmdDelCat")->isEnabled());
        QVERIFY(!button("CmdDelText")->isEnabled());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    // The message list answers the keys a list does: arrows, End, and typing a message's start.
    void keysMoveThroughTheMessages()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("cherry"), QStringLiteral("Apple"), QStringLiteral("banana")});
        m_panel->Getdir();
        m_panel->CheckedList();
        m_panel->show();
        // CheckedList selected Work but no message yet.
        QVERIFY(!button("CmdDelText")->isEnabled());
        // With no current message, Down moves to the first one, Apple.
        QTest::keyClick(messages(), Qt::Key_Down);
        QCOMPARE(messages()->currentText(), QStringLiteral("Apple"));
        QVERIFY(button("CmdDelText")->isEnabled());
        QTest::keyClick(messages(), Qt::Key_End);
        QCOMPARE(messages()->currentText(), QStringLiteral("cherry"));
        // Typing a letter jumps to the message starting with it, whatever its case.
        QTest::keyClick(messages(), Qt::Key_B);
        QCOMPARE(messages()->currentText(), QStringLiteral("banana"));
        // Only one message can be selected at a time.
        QCOMPARE(messages()->selectionModel()->selectedIndexes().size(), 1);
        // A double click edits nothing.
        QTest::mouseDClick(messages()->viewport(), Qt::LeftButton, {},
                           messages()->visualRect(messages()->model()->index(0, 0)).center());
        // The double click opened no inline editor.
        QVERIFY(!messages()->findChild<QLineEdit *>());
    }

    void deleteCategoryAnsweredNoChangesNothing()
    {
        const QString work = makeCategory(docs(), QStringLiteral("Subliminal"),
                                          QStringLiteral("Work"), {QStringLiteral("W1")});
        m_panel->Getdir();
        m_panel->CheckedList();
        // CheckedList selected Work, so the delete button asks about it.
        m_prompter.answers = {Prompter::Answer::No};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QCOMPARE(m_prompter.messages.size(), 1);
        // The question defaults to No.
        QCOMPARE(m_prompter.messages.first(),
                 (Prompter::Message{Prompter::Icon::Question, QStringLiteral("Delete"),
                                    QStringLiteral("Do you want to delete this category?"),
                                    Prompter::Buttons::YesNo, Prompter::Answer::No, false}));
        QVERIFY(QFile::exists(work + QStringLiteral("/text.txt")));
        QCOMPARE(names(), QStringList{QStringLiteral("Work")});
    }

    void deleteCategoryRemovesItsFolderAndRestoresTheOthers()
    {
        const QString apple = makeCategory(docs(), QStringLiteral("Subliminal"),
                                           QStringLiteral("apple"), {QStringLiteral("A1")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("health"),
                     {QStringLiteral("H1")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // apple and Work are ticked. apple sorts first, so it is selected and deleted.
        writeBytes(tickFile(), "\r\napple\r\nWork\r\n");
        m_panel->Getdir();
        m_panel->CheckedList();

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        // The folder is gone entirely, because it held only text.txt.
        QVERIFY(!QFileInfo::exists(apple));
        QCOMPARE(names(), QStringList({QStringLiteral("health"), QStringLiteral("Work")}));
        // After relisting, Work's tick is restored from the tick file, which was rewritten without
        // apple. health, now first, is selected with its message.
        QCOMPARE(tickedNames(), QStringList{QStringLiteral("Work")});
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\nWork\r\n"));
        QCOMPARE(m_panel->selectedCategory(), QStringLiteral("health"));
        QCOMPARE(m_panel->messages(), QStringList{QStringLiteral("H1")});
        // Only the question was shown.
        QCOMPARE(m_prompter.messages.size(), 1);
    }

    void deleteCategoryKeepsHiddenFilesAndTheirFolder()
    {
        const QString apple = makeCategory(docs(), QStringLiteral("Subliminal"),
                                           QStringLiteral("apple"), {QStringLiteral("A1")});
        // other.txt goes with text.txt, but the hidden .keep file stays, so the folder stays too.
        writeBytes(apple + QStringLiteral("/other.txt"), "x");
        writeBytes(apple + QStringLiteral("/.keep"), "x");
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        m_panel->Getdir();
        m_panel->CheckedList();

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QVERIFY(!QFile::exists(apple + QStringLiteral("/text.txt")));
        QVERIFY(!QFile::exists(apple + QStringLiteral("/other.txt")));
        QVERIFY(QFile::exists(apple + QStringLiteral("/.keep")));
        // apple is still a category and is selected again, now with no messages.
        QCOMPARE(names(), QStringList({QStringLiteral("apple"), QStringLiteral("Work")}));
        QCOMPARE(m_panel->selectedCategory(), QStringLiteral("apple"));
        QCOMPARE(m_panel->messages(), QStringList());
    }

    void deletingTheOnlyTickedCategoryLeavesTheTickFile()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("apple"),
                     {QStringLiteral("A1")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // apple is the only ticked name.
        writeBytes(tickFile(), "\r\napple\r\n");
        m_panel->Getdir();
        m_panel->CheckedList();

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QCOMPARE(names(), QStringList{QStringLiteral("Work")});
        // Unlike the case with two ticks above, the file still names apple: it was not rewritten.
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\napple\r\n"));
    }

    void deletingTheLastCategoryLeavesAnEmptyList()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        writeBytes(tickFile(), "\r\nWork\r\n");
        m_panel->Getdir();
        m_panel->CheckedList();

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QCOMPARE(categories()->count(), 0);
        QCOMPARE(m_panel->messages(), QStringList());
        QCOMPARE(m_prompter.messages.size(), 1); // the question only
        QVERIFY(!button("cmdDelCat")->isEnabled());
        QVERIFY(!button("cmdAddText")->isEnabled());
        // The kind folder outlives its last category.
        QVERIFY(QFileInfo::exists(kindFolder()));
    }

    void deletingALinkedCategoryKeepsWhatItPointsTo()
    {
        QTemporaryDir outside;
        writeBytes(outside.filePath(QStringLiteral("text.txt")), "Keep\r\n");
        QDir().mkpath(kindFolder());
        // Windows makes symbolic links only with a privilege (and Wine not at all).
        if (!Fixtures::makeSymbolicLink(outside.path(), kindFolder() + QStringLiteral("Linked")))
            QSKIP("this system made no symbolic link");
        m_panel->Getdir();
        m_panel->CheckedList();
        // The link is listed and read as a category holding the outside text.txt.
        QCOMPARE(m_panel->messages(), QStringList{QStringLiteral("Keep")});

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QCOMPARE(categories()->count(), 0);
        // Deleting removes the link itself, and the file it pointed to keeps its bytes.
        QVERIFY(!QFileInfo(kindFolder() + QStringLiteral("Linked")).isSymLink());
        QCOMPARE(readBytes(outside.filePath(QStringLiteral("text.txt"))), QByteArray("Keep\r\n"));
    }

    void deleteMessageWritesTheListInOrder()
    {
        // The file holds C, A, a blank line and B. Row 1 of the sorted list is B.
        const QString work = makeCategory(
            docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
            {QStringLiteral("C"), QStringLiteral("A"), QStringLiteral(""), QStringLiteral("B")});
        m_panel->Getdir();
        m_panel->CheckedList();
        messages()->setCurrentRow(1);

        m_prompter.answers = {Prompter::Answer::No};
        QTest::mouseClick(button("CmdDelText"), Qt::LeftButton);
        QCOMPARE(m_prompter.messages.last(),
                 (Prompter::Message{Prompter::Icon::Question, QStringLiteral("Delete"),
                                    QStringLiteral("Do you want to delete this message?"),
                                    Prompter::Buttons::YesNo, Prompter::Answer::No, false}));
        QCOMPARE(m_panel->messages(),
                 QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // Answered No, the file keeps every byte, the blank line included.
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")), QByteArray("C\r\nA\r\n\r\nB\r\n"));

        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("CmdDelText"), Qt::LeftButton);
        QCOMPARE(m_panel->messages(), QStringList({QStringLiteral("A"), QStringLiteral("C")}));
        // A and C remain, the blank line dropped and one line end added. No message is current
        // afterwards, yet the delete button stays enabled.
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")), QByteArray("A\r\nC\r\n\r\n"));
        QCOMPARE(messages()->currentRow(), -1);
        QVERIFY(button("CmdDelText")->isEnabled());

        // Pressed again at once: asked again, and the file is written from what it holds now:
        // a line another program added meanwhile stays.
        writeBytes(work + QStringLiteral("/text.txt"), "scratch\r\nA\r\nC\r\n");
        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("CmdDelText"), Qt::LeftButton);
        // A third question was asked and answered Yes. scratch, which the panel never loaded, is
        // in both the file and the refreshed list.
        QCOMPARE(m_prompter.messages.size(), 3);
        QCOMPARE(m_panel->messages(), QStringList({QStringLiteral("A"), QStringLiteral("C"),
                                                   QStringLiteral("scratch")}));
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")),
                 QByteArray("A\r\nC\r\nscratch\r\n\r\n"));
    }

    void deletingTheOnlyMessageLeavesALineEnd()
    {
        const QString work = makeCategory(docs(), QStringLiteral("Subliminal"),
                                          QStringLiteral("Work"), {QStringLiteral("Only")});
        m_panel->Getdir();
        m_panel->CheckedList();
        messages()->setCurrentRow(0);
        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("CmdDelText"), Qt::LeftButton);
        QCOMPARE(m_panel->messages(), QStringList());
        // With every message gone, the file keeps a single line end.
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")), QByteArray("\r\n"));
    }

    void anUnreadableTickFileIsReported()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // A folder in place of the tick file makes it unreadable.
        QDir().mkpath(tickFile()); // a folder where the file should be
        m_panel->Getdir();
        m_panel->CheckedList();
        // CheckedList reports the failure once and leaves no category selected.
        QCOMPARE(m_prompter.texts(),
                 QStringList{
                     QStringLiteral("Error 75 (Path/File access error) in procedure CheckedList of "
                                    "Form frmMain")});
        QCOMPARE(categories()->currentRow(), -1);
    }

    // A message file that is there but cannot be read is reported and never written blind.
    void unreadableMessagesAreReportedAndKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder in its place") << QStringLiteral("folder");
#ifdef Q_OS_UNIX
        QTest::newRow("named pipe in its place") << QStringLiteral("fifo");
#endif
    }

    void unreadableMessagesAreReportedAndKept()
    {
        QFETCH(QString, kind);
        // Work gets no text.txt; each row puts a folder or a named pipe at that path instead.
        const QString work =
            makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        const QString file = work + QStringLiteral("/text.txt");
#ifdef Q_OS_UNIX
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        else
#endif
            QVERIFY(QDir().mkpath(file));
        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "Error 75 (Path/File access error) in procedure lstDir_Click of "
                     "Form frmMain")});
        // The category is marked unreadable and drawn in italics.
        QVERIFY(m_panel->isUnreadable(QStringLiteral("Work")));
        QVERIFY(categories()->item(0)->font().italic());

        const QString refusal = QStringLiteral(
            "The messages of the category \"Work\" cannot be read: Error 75 (Path/File access "
            "error).\r\nNothing was changed, so that none of them is lost. Try again once the file "
            "can be read.");
        // addMessage returns false and shows the refusal with an exclamation icon.
        QVERIFY(!m_panel->addMessage(QStringLiteral("new")));
        QCOMPARE(m_prompter.messages.last().text, refusal);
        QCOMPARE(m_prompter.messages.last().icon, Prompter::Icon::Exclamation);
        m_prompter.answers = {Prompter::Answer::Yes};
        // The delete is refused with the same text, even with Yes set as the answer, and the path
        // keeps its type.
        QTest::mouseClick(button("CmdDelText"), Qt::LeftButton);
        QCOMPARE(m_prompter.messages.last().text, refusal);
        QCOMPARE(FileSystem::typeOf(file), kind == QStringLiteral("fifo")
                                               ? FileSystem::Type::Other
                                               : FileSystem::Type::Folder);

        // Once it reads again, the mark goes and writes go through.
        QVERIFY(QDir().rmdir(file) || QFile::remove(file));
        writeBytes(file, "W1\r\n");
        // Once the file is readable again, the add succeeds, clears the mark and the italics, and
        // W2 is written before W1.
        QVERIFY(m_panel->addMessage(QStringLiteral("W2")));
        QVERIFY(!m_panel->isUnreadable(QStringLiteral("Work")));
        QVERIFY(!categories()->item(0)->font().italic());
        QCOMPARE(readBytes(file), QByteArray("W2\r\nW1\r\n\r\n"));
    }

    void addKeepsLinesAnotherProgramAdded()
    {
        const QString work = makeCategory(docs(), QStringLiteral("Subliminal"),
                                          QStringLiteral("Work"), {QStringLiteral("B")});
        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(m_panel->messages(), QStringList{QStringLiteral("B")});
        writeBytes(work + QStringLiteral("/text.txt"), "B\r\nfrom elsewhere\r\n");

        QVERIFY(m_panel->addMessage(QStringLiteral("A")));
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")),
                 QByteArray("from elsewhere\r\nB\r\nA\r\n\r\n"));
        QCOMPARE(m_panel->messages(), QStringList({QStringLiteral("A"), QStringLiteral("B"),
                                                   QStringLiteral("from elsewhere")}));
        QCOMPARE(messages()->currentText(), QStringLiteral("A"));
    }

    void mixedEncodingsSurviveAnAdd()
    {
        // A file from Windows in its Arabic code page, then a line added here in UTF-8.
        const QString work =
            makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        writeBytes(work + QStringLiteral("/text.txt"),
                   "\xD3\xE1\xC7\xE3\r\n\xD8\xAE\xD9\x88\xD8\xA8\r\n");
        m_panel->Getdir();
        m_panel->CheckedList();
        QCOMPARE(m_panel->messages(),
                 QStringList({QString::fromUtf8("خوب"), QString::fromUtf8("سلام")}));

        QVERIFY(m_panel->addMessage(QStringLiteral("ok")));
        // Everything is written as UTF-8 once; nothing is encoded twice.
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")),
                 QString::fromUtf8("سلام\r\nخوب\r\nok\r\n\r\n").toUtf8());
    }

#ifdef Q_OS_UNIX
    void noWriteLeavesTheLibrary_data()
    {
        // The rows link to a file outside the library, to a missing path outside it, and to
        // another category's text.txt inside it.
        QTest::addColumn<QString>("linkTarget"); // relative to the temporary folder
        QTest::addColumn<bool>("written");
        QTest::newRow("link to a file outside") << QStringLiteral("outside.txt") << false;
        QTest::newRow("dangling link outside") << QStringLiteral("nowhere.txt") << false;
        QTest::newRow("link inside the library")
            << QStringLiteral("Sunveil/Subliminal/Other/text.txt") << true;
    }

    void noWriteLeavesTheLibrary()
    {
        QFETCH(QString, linkTarget);
        QFETCH(bool, written);
        const QString work =
            makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"));
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Other"),
                     {QStringLiteral("O1")});
        writeBytes(m_dir->filePath(QStringLiteral("outside.txt")), "mine\r\n");
        const QString target = m_dir->filePath(linkTarget);
        // Work's text.txt becomes a symbolic link to the row's target.
        QVERIFY(QFile::link(target, work + QStringLiteral("/text.txt")));
        const QByteArray before = readBytes(target);
        m_panel->Getdir();
        m_panel->CheckedList();
        // Work sorts after Other, so it is row 1.
        categories()->setCurrentRow(1); // Work

        QCOMPARE(m_panel->addMessage(QStringLiteral("new")), written);
        // In every row the link stays a link and is not replaced by a plain file.
        QVERIFY(QFileInfo(work + QStringLiteral("/text.txt")).isSymLink());
        if (written) {
            // Inside the library, the add writes through the link into Other's file.
            QCOMPARE(readBytes(target), QByteArray("O1\r\nnew\r\n\r\n"));
            QVERIFY(m_prompter.messages.isEmpty());
        } else {
            // Outside it, nothing is written and a single critical message names both the link and
            // its target.
            QCOMPARE(readBytes(target), before);
            QCOMPARE(m_prompter.messages.size(), 1);
            QCOMPARE(m_prompter.messages.first().icon, Prompter::Icon::Critical);
            QVERIFY(m_prompter.messages.first().text.startsWith(
                QStringLiteral("\"%1/text.txt\" is a link to \"%2\", outside the message library.")
                    .arg(work, target)));
        }
    }

    void foldersWhoseNameIsNotText()
    {
        // The folder name is built from bytes, not from a QString, so it need not be valid text.
        const QByteArray raw = QFile::encodeName(kindFolder()) + "caf\xE9";
        QVERIFY(QDir().mkpath(kindFolder()));
        QCOMPARE(::mkdir(raw.constData(), 0700), 0);
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        m_panel->Getdir();
        m_panel->CheckedList();
        // The name is shown with a replacement character and sorts before Work.
        QCOMPARE(Fixtures::listTexts(categories()),
                 QStringList({QString::fromUtf8("caf\uFFFD"), QStringLiteral("Work")}));

        // Its messages can be added, read and deleted...
        QVERIFY(m_panel->addMessage(QStringLiteral("C1")));
        const QString name = m_panel->selectedCategory();
        // The selected name still carries the folder's bytes, so the file is reached under its
        // real name and not the displayed one.
        QVERIFY(FileSystem::holdsRawBytes(name));
        QCOMPARE(AtomicFile::read(kindFolder() + name + QStringLiteral("/text.txt")),
                 QByteArray("C1\r\n\r\n"));
        QCOMPARE(m_panel->messages(), QStringList{QStringLiteral("C1")});
        // Switching away and back rereads C1 from that same folder.
        categories()->setCurrentRow(1);
        categories()->setCurrentRow(0);
        QCOMPARE(m_panel->messages(), QStringList{QStringLiteral("C1")});
        // ...but its name cannot go into the tick file: the tick is refused.
        categories()->item(0)->setCheckState(Qt::Checked);
        // The tick is undone, one message explains why, and no tick file is created.
        QCOMPARE(categories()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(m_prompter.messages.size(), 1);
        QVERIFY(m_prompter.messages.first().text.startsWith(
            QString::fromUtf8("The folder name of the category \"caf\uFFFD\" is not valid text")));
        QVERIFY(!QFileInfo::exists(tickFile()));

        // The folder is deleted as any other.
        m_prompter.answers = {Prompter::Answer::Yes};
        QTest::mouseClick(button("cmdDelCat"), Qt::LeftButton);
        QCOMPARE(names(), QStringList{QStringLiteral("Work")});
        // The folder is gone on disk too, leaving only Work.
        QCOMPARE(FileSystem::folderNames(kindFolder()), QStringList{QStringLiteral("Work")});
    }
#endif

    void aCarriageReturnInANameKeepsItsTick()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names cannot hold a carriage return");
#endif
        // A name holding a carriage return, which would otherwise split its tick line.
        const QString name = QStringLiteral("a\rb");
        makeCategory(docs(), QStringLiteral("Subliminal"), name, {QStringLiteral("X")});
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("c"),
                     {QStringLiteral("Y")});
        m_panel->Getdir();
        categories()->item(0)->setCheckState(Qt::Checked);
        categories()->item(1)->setCheckState(Qt::Checked);
        // The carriage return is written as a slash. A slash cannot occur inside a file name on
        // these systems, so reading it back cannot be confused with another name.
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\na/b\r\nc\r\n"));

        // After a restart both ticks come back.
        m_panel = std::make_unique<KindPanel>(m_context, MessageKind::Emphasis);
        m_panel->Getdir();
        QCOMPARE(m_panel->CheckedList(), 2);
        QCOMPARE(tickedNames(), QStringList({name, QStringLiteral("c")}));
    }

    void anUnreadableTickFileRefusesTicks()
    {
        makeCategory(docs(), QStringLiteral("Subliminal"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // A folder in place of the tick file makes it unreadable.
        QDir().mkpath(tickFile());
        m_panel->Getdir();
        categories()->item(0)->setCheckState(Qt::Checked);
        // The tick is undone, and the message names the kind and the tick file.
        QCOMPARE(categories()->item(0)->checkState(), Qt::Unchecked);
        QCOMPARE(m_prompter.texts(),
                 QStringList{QStringLiteral(
                     "The ticks of \"Emphasis message\" cannot be read from Checked.txt: "
                     "Error 75 (Path/File access error).\r\nThe tick was not changed. Try "
                     "again once the file can be read.")});
        // The folder standing in the tick file's place is left untouched.
        QVERIFY(QFileInfo(tickFile()).isDir());
    }

private:
    QString docs() const
    {
        return m_dir->path();
    }
    QString kindFolder() const
    {
        // Callers append file names directly to this path, so it must end with a separator.
        return LibraryPaths::kindFolder(docs(), MessageKind::Emphasis);
    }
    QString tickFile() const
    {
        return LibraryPaths::tickFile(docs(), MessageKind::Emphasis);
    }
    QListWidget *categories() const
    {
        // In the panel, lstDir is the category list.
        return m_panel->findChild<QListWidget *>(QStringLiteral("lstDir"));
    }
    MessageList *messages() const
    {
        return m_panel->findChild<MessageList *>(QStringLiteral("lstName"));
    }
    TaviButton *button(const char *name) const
    {
        return m_panel->findChild<TaviButton *>(QString::fromLatin1(name));
    }
    // All entries in list order, ticked or not.
    QStringList names() const
    {
        QStringList result;
        for (const auto &entry : m_panel->tickEntries())
            result.append(entry.name);
        return result;
    }
    // Only the ticked entries, in list order.
    QStringList tickedNames() const
    {
        QStringList result;
        for (const auto &entry : m_panel->tickEntries()) {
            if (entry.ticked)
                result.append(entry.name);
        }
        return result;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<KindPanel> m_panel;
};

QTEST_MAIN(TestKindPanel)
#include "tst_kindpanel.moc"
