/*
 * Tests FrmAddCat and FrmAddText, the dialogs that add a category folder or a message to a
 * KindPanel for successful messages in a temporary library. init() builds a fresh folder, a
 * RecordingPrompter whose messages list the tests inspect, an AppContext pointing at that folder
 * and the panel itself. Tests seed categories with makeCategory, have the panel read them with
 * Getdir() and CheckedList(), then open a dialog, fill its txtNewDir box and press cmdNewDir or a
 * key. Results are checked byte for byte on disk, on the panel's lists and buttons, and in the
 * recorded messages, which must match in full.
 */
#include "fixtures.h"
#include "library/frmaddcat.h"
#include "library/frmaddtext.h"
#include "library/kindpanel.h"
#include "library/librarypaths.h"
#include "library/messagelist.h"
#include "recordingprompter.h"

#include "controls/button/tavibutton.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

using Fixtures::makeCategory;
using Fixtures::readBytes;
using Fixtures::writeBytes;

namespace {

// The message for a name that cannot be a folder. It differs from warning() in its critical icon
// and its final flag.
const Prompter::Message ImpossibleName{Prompter::Icon::Critical,
                                       QStringLiteral("Sunveil"),
                                       QStringLiteral("The name of the category is impossible.\r\n"
                                                      "Please select a different name."),
                                       Prompter::Buttons::Ok,
                                       Prompter::Answer::Ok,
                                       true};

// Builds the exclamation message with an OK button that the dialogs show for an empty box or a
// taken name. Messages are compared whole, so the text must match exactly, \r\n included.
Prompter::Message warning(const QString &text)
{
    return {Prompter::Icon::Exclamation, QStringLiteral("Sunveil"), text,
            Prompter::Buttons::Ok,       Prompter::Answer::Ok,      false};
}

// The named controls the Tab key visits, in order.
QStringList tabOrder(QWidget &window)
{
    QStringList names;
    // Walks the focus chain from the window until it comes back round, so each widget is visited
    // once.
    for (QWidget *w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        // Keeps only named widgets that take Tab focus, and skips Qt's own widgets, whose names
        // start with qt_.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QStringLiteral("qt_")))
            names.append(w->objectName());
    }
    return names;
}

} // namespace

// The "Add category" and "Add a message" dialogs over a kind panel of a temporary library. The
// dialogs are shown without blocking, so the test can type and press their buttons.
class TestAddDialogs final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test gets its own library folder; replacing the pointer removes the old one.
        m_dir = std::make_unique<QTemporaryDir>();
        // Resetting the prompter clears the messages recorded by the previous test.
        m_prompter = RecordingPrompter();
        m_context = Fixtures::context(m_prompter, m_dir->path());
        // The panel is built after the context it reads, for the successful kind, whose folder is
        // named success.
        m_panel = std::make_unique<KindPanel>(m_context, MessageKind::Successful);
    }

    void cleanup()
    {
        // The panel is released before the folder it reads.
        m_panel.reset();
        m_dir.reset();
    }

    void addCategoryDialogLooksAsItShould()
    {
        FrmAddCat dialog(m_prompter, *m_panel);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add category"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.size(), QSize(369, 145));
        // The captions carry their padding spaces as part of the text.
        QCOMPARE(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir"))->Caption(),
                 QStringLiteral("   Add   "));
        QCOMPARE(dialog.findChild<TaviButton *>(QStringLiteral("cmdCancel"))->Caption(),
                 QStringLiteral("   Cancel   "));
        QCOMPARE(tabOrder(dialog),
                 QStringList({QStringLiteral("txtNewDir"), QStringLiteral("cmdNewDir"),
                              QStringLiteral("cmdCancel")}));
    }

    void addsACategory_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("folder");
        // Each space becomes one dash, so two spaces give two dashes and a name of spaces only
        // still makes a folder.
        QTest::newRow("spaces become dashes") << "my  goals"
                                              << "my--goals";
        QTest::newRow("spaces only") << "   "
                                     << "---";
#ifndef Q_OS_WIN
        // Windows names are the same in either case: there the name is taken (below).
        QTest::newRow("other case of a listed name") << "work"
                                                     << "work";
#endif
    }

    void addsACategory()
    {
        QFETCH(QString, typed);
        QFETCH(QString, folder);
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"),
                     {QStringLiteral("W1")});
        // The tick file marks Work as ticked after a leading blank line; adding a category must
        // leave it byte for byte unchanged.
        writeBytes(tickFile(), "\r\nWork\r\n");
        // Getdir() reads the categories and CheckedList() the ticks, so the panel knows what
        // exists before the dialog opens.
        m_panel->Getdir();
        m_panel->CheckedList();

        FrmAddCat dialog(m_prompter, *m_panel);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtNewDir"))->setText(typed);
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(QFileInfo(kindFolder() + folder).isDir());
        // The new, dashed name becomes the selected category and, being new, lists no messages.
        QCOMPARE(m_panel->selectedCategory(), folder);
        QCOMPARE(m_panel->messages(), QStringList());
        // Only Work stays ticked; the new category is listed unticked.
        for (const auto &entry : m_panel->tickEntries())
            QCOMPARE(entry.ticked, entry.name == QStringLiteral("Work"));
        QCOMPARE(readBytes(tickFile()), QByteArray("\r\nWork\r\n"));
        // No text.txt is made until a message is added.
        QVERIFY(!QFile::exists(kindFolder() + folder + QStringLiteral("/text.txt")));
        // With no messages there is nothing to delete, while a selected category allows adding.
        QVERIFY(!button("CmdDelTextSuccess")->isEnabled());
        QVERIFY(button("cmdAddTextSuccess")->isEnabled());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    void theFirstCategoryMakesTheLibrary()
    {
        // This documents folder does not exist yet, so the first category must create it and every
        // folder between.
        const QString documents = m_dir->filePath(QStringLiteral("not yet"));
        // Changed after the panel was built, then read through Getdir().
        m_context.documentsFolder = documents;
        m_panel->Getdir();
        FrmAddCat dialog(m_prompter, *m_panel);
        dialog.show();
        dialog.findChild<QLineEdit *>(QStringLiteral("txtNewDir"))
            ->setText(QStringLiteral("First"));
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);
        QVERIFY(QFileInfo(documents + QStringLiteral("/Sunveil/success/First")).isDir());
        QCOMPARE(m_panel->selectedCategory(), QStringLiteral("First"));
    }

    void refusesANameThatIsTaken_data()
    {
        QTest::addColumn<QString>("typed");
        // Typed with spaces, this name maps onto the existing my--goals folder.
        QTest::newRow("spaces become dashes") << QStringLiteral("my  goals");
#ifdef Q_OS_WIN
        // On Windows a name differing only in case also counts as taken.
        QTest::newRow("other case") << QStringLiteral("My  Goals");
#endif
    }

    void refusesANameThatIsTaken()
    {
        QFETCH(QString, typed);
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("my--goals"));
        m_panel->Getdir();
        FrmAddCat dialog(m_prompter, *m_panel);
        dialog.show();
        auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("txtNewDir"));
        text->setText(typed);
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);

        // The message quotes the name as typed, not its dashed form.
        QCOMPARE(m_prompter.messages,
                 QList<Prompter::Message>{warning(
                     typed +
                     QStringLiteral(" category already exists.\r\nPlease choose another title."))});
        QVERIFY(dialog.isVisible());
        QCOMPARE(text->text(), typed);
        // Still a single category, so nothing was added.
        QCOMPARE(m_panel->tickEntries().size(), 1);
        // Back in the box, the name selected to be typed over.
        QCOMPARE(dialog.focusWidget(), text);
        QCOMPARE(text->selectedText(), typed);
    }

    void refusesAnImpossibleName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("dot") << ".";
        // A leading dot, which would make a hidden folder, is refused.
        QTest::newRow("hidden") << ".work";
        QTest::newRow("control character") << QStringLiteral("a\tb");
        // 300 characters is beyond the usual limit of 255 for a single file name.
        QTest::newRow("too long for the file system") << QString(300, u'x');
        // A folder of the tick file's name would take the tick file's place.
        QTest::newRow("the tick file's name") << "Checked.txt";
        // The check ignores case, so this spelling is refused too.
        QTest::newRow("the tick file's name in other case") << "CHECKED.TXT";
    }

    void refusesAnImpossibleName()
    {
        QFETCH(QString, typed);
        makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"));
        m_panel->Getdir();
        // A sorted listing of everything under the temporary folder, taken before the press,
        // proves afterwards that nothing was created.
        const QStringList before = treeBelow(m_dir->path());

        FrmAddCat dialog(m_prompter, *m_panel);
        dialog.show();
        auto *text = dialog.findChild<QLineEdit *>(QStringLiteral("txtNewDir"));
        text->setText(typed);
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);

        QCOMPARE(m_prompter.messages, QList<Prompter::Message>{ImpossibleName});
        QVERIFY(dialog.isVisible());
        QCOMPARE(treeBelow(m_dir->path()), before);
        QCOMPARE(m_panel->tickEntries().size(), 1);
        QCOMPARE(dialog.focusWidget(), text);
        QCOMPARE(text->selectedText(), typed);
    }

    void asksForAName()
    {
        FrmAddCat dialog(m_prompter, *m_panel);
        dialog.show();
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);
        QCOMPARE(m_prompter.messages, QList<Prompter::Message>{warning(
                                          QStringLiteral("Please Enter a title for Categories."))});
        QVERIFY(dialog.isVisible());
        // An empty name does not even create the kind folder.
        QVERIFY(!QFileInfo::exists(kindFolder()));
        QCOMPARE(dialog.focusWidget(), dialog.findChild<QLineEdit *>(QStringLiteral("txtNewDir")));
    }

    // Enter adds where the box is one line; in the message box, several lines high, Enter starts
    // a new line and Ctrl+Enter adds.
    void theKeysThatAdd_data()
    {
        QTest::addColumn<bool>("category");
        QTest::addColumn<int>("key");
        // Keys and modifiers are stored as int and cast back in the test.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("adds");
        QTest::newRow("category, Enter") << true << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("category, keypad Enter")
            << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        // In the message box, plain Enter only starts a new line.
        QTest::newRow("message, Enter") << false << int(Qt::Key_Return) << 0 << false;
        QTest::newRow("message, Ctrl+Enter")
            << false << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
        // Keypad Enter also carries KeypadModifier, so this row combines both modifiers.
        QTest::newRow("message, Ctrl+keypad Enter")
            << false << int(Qt::Key_Enter) << int(Qt::ControlModifier | Qt::KeypadModifier) << true;
    }

    void theKeysThatAdd()
    {
        QFETCH(bool, category);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, adds);
        const QString work = makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"),
                                          {QStringLiteral("A")});
        m_panel->Getdir();
        m_panel->CheckedList();
        // Both dialogs are held as QDialog. Each names its text box txtNewDir, one a QLineEdit and
        // the other a QPlainTextEdit.
        std::unique_ptr<QDialog> dialog;
        QWidget *text = nullptr;
        if (category) {
            dialog = std::make_unique<FrmAddCat>(m_prompter, *m_panel);
            auto *line = dialog->findChild<QLineEdit *>(QStringLiteral("txtNewDir"));
            line->setText(QStringLiteral("New"));
            text = line;
        } else {
            dialog = std::make_unique<FrmAddText>(m_prompter, *m_panel);
            auto *box = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtNewDir"));
            box->setPlainText(QStringLiteral("New"));
            // The cursor moves to the end so that a typed newline follows New rather than coming
            // before it.
            box->moveCursor(QTextCursor::End);
            text = box;
        }
        dialog->show();
        // Key presses go to the focused widget of the active window, so the test waits for
        // activation before giving the box focus.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        text->setFocus();
        QTest::keyClick(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QCOMPARE(dialog->isVisible(), !adds);
        QCOMPARE(m_prompter.messages.size(), 0);
        if (category) {
            QCOMPARE(QFileInfo(kindFolder() + QStringLiteral("New")).isDir(), adds);
        } else {
            // Adding puts New above the existing A and ends the file with a blank line; otherwise
            // the file keeps its single line.
            QCOMPARE(readBytes(work + QStringLiteral("/text.txt")),
                     adds ? QByteArray("New\r\nA\r\n\r\n") : QByteArray("A\r\n"));
            if (!adds)
                QCOMPARE(static_cast<QPlainTextEdit *>(text)->toPlainText(),
                         QStringLiteral("New\n"));
        }
    }

    void cancelAndEscapeAddNothing()
    {
        FrmAddCat cancelled(m_prompter, *m_panel);
        cancelled.show();
        cancelled.findChild<QLineEdit *>(QStringLiteral("txtNewDir"))
            ->setText(QStringLiteral("New"));
        QTest::mouseClick(cancelled.findChild<TaviButton *>(QStringLiteral("cmdCancel")),
                          Qt::LeftButton);
        QVERIFY(!cancelled.isVisible());

        FrmAddText escaped(m_prompter, *m_panel);
        escaped.show();
        QVERIFY(QTest::qWaitForWindowExposed(&escaped));
        auto *text = escaped.findChild<QPlainTextEdit *>(QStringLiteral("txtNewDir"));
        text->setFocus();
        text->setPlainText(QStringLiteral("message"));
        QTest::keyClick(text, Qt::Key_Escape);
        // Escape may close the dialog later from the event loop, so the check polls.
        QTRY_VERIFY(!escaped.isVisible());
        QCOMPARE(escaped.result(), int(QDialog::Rejected));
        // Neither dialog created the kind folder.
        QVERIFY(!QFileInfo::exists(kindFolder()));
    }

    void addMessageDialogLooksAsItShould()
    {
        FrmAddText dialog(m_prompter, *m_panel);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add a message"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.size(), QSize(370, 193));
        QCOMPARE(tabOrder(dialog),
                 QStringList({QStringLiteral("txtNewDir"), QStringLiteral("cmdNewDir"),
                              QStringLiteral("cmdCancel")}));
    }

    void addsAMessage_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("selected");

        // The seed holds B, an empty line and A. The list shows the messages sorted with the new
        // text, and the empty seed line appears in neither the list nor the file. text.txt is
        // written in reverse sorted order and ends with a blank line.
        QTest::newRow("sorted in, written in reverse")
            << "C" << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}
            << QByteArray("C\r\nB\r\nA\r\n\r\n") << 2;
        // A CR LF pair in the text becomes a single space.
        QTest::newRow("line break becomes a space")
            << "two\r\nwords"
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("two words")}
            << QByteArray("two words\r\nB\r\nA\r\n\r\n") << 2;
        // A lone LF becomes a space too.
        QTest::newRow("typed line break")
            << "x\ny"
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("x y")}
            << QByteArray("x y\r\nB\r\nA\r\n\r\n") << 2;
        // Two spaces are kept as a message and, since they sort before letters, land on row 0.
        QTest::newRow("spaces only")
            << "  " << QStringList{QStringLiteral("  "), QStringLiteral("A"), QStringLiteral("B")}
            << QByteArray("B\r\nA\r\n  \r\n\r\n") << 0;
        // A duplicate is added rather than refused; the selection lands on row 2, the second B.
        QTest::newRow("the same text again")
            << "B" << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B")}
            << QByteArray("B\r\nB\r\nA\r\n\r\n") << 2;
    }

    void addsAMessage()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, listed);
        QFETCH(QByteArray, file);
        QFETCH(int, selected);
        const QString work =
            makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"),
                         {QStringLiteral("B"), QStringLiteral(""), QStringLiteral("A")});
        m_panel->Getdir();
        m_panel->CheckedList();

        FrmAddText dialog(m_prompter, *m_panel);
        dialog.show();
        auto *text = dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtNewDir"));
        text->setPlainText(typed);
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);

        QVERIFY(!dialog.isVisible());
        // The box is emptied after adding.
        QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(m_panel->messages(), listed);
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")), file);
        // The list selects the new message's row, the selected column.
        QCOMPARE(m_panel->findChild<MessageList *>(QStringLiteral("lstNameSuccess"))->currentRow(),
                 selected);
        // Once messages are listed, the delete button is enabled.
        QVERIFY(button("CmdDelTextSuccess")->isEnabled());
        QCOMPARE(m_prompter.messages.size(), 0);
    }

    void asksForAMessage()
    {
        const QString work = makeCategory(docs(), QStringLiteral("success"), QStringLiteral("Work"),
                                          {QStringLiteral("A")});
        m_panel->Getdir();
        m_panel->CheckedList();
        FrmAddText dialog(m_prompter, *m_panel);
        dialog.show();
        QTest::mouseClick(dialog.findChild<TaviButton *>(QStringLiteral("cmdNewDir")),
                          Qt::LeftButton);
        QCOMPARE(m_prompter.messages,
                 QList<Prompter::Message>{warning(QStringLiteral("Please Enter a Message."))});
        QVERIFY(dialog.isVisible());
        // The refused add leaves the file untouched.
        QCOMPARE(readBytes(work + QStringLiteral("/text.txt")), QByteArray("A\r\n"));
        QCOMPARE(dialog.focusWidget(),
                 dialog.findChild<QPlainTextEdit *>(QStringLiteral("txtNewDir")));
    }

    void noMessageIsWrittenWithoutACategory()
    {
        // The kind folder exists but holds no category, so none is selected.
        QDir().mkpath(kindFolder());
        m_panel->Getdir();
        QVERIFY(!button("cmdAddTextSuccess")->isEnabled());
        // addMessage is called directly, bypassing the disabled button; it must neither list nor
        // write anything.
        m_panel->addMessage(QStringLiteral("Lost"));
        QCOMPARE(m_panel->messages(), QStringList());
        // Only the two folders exist; no text.txt was written anywhere.
        QCOMPARE(treeBelow(m_dir->path()),
                 QStringList({QStringLiteral("Sunveil"), QStringLiteral("Sunveil/success")}));
    }

private:
    QString docs() const
    {
        return m_context.documentsFolder;
    }
    QString kindFolder() const
    {
        // Paths come from LibraryPaths so that the tests don't spell out the folder layout.
        return LibraryPaths::kindFolder(docs(), MessageKind::Successful);
    }
    QString tickFile() const
    {
        return LibraryPaths::tickFile(docs(), MessageKind::Successful);
    }
    TaviButton *button(const char *name) const
    {
        // Buttons are looked up on the panel by object name, with the spelling and case the panel
        // uses, such as CmdDelTextSuccess.
        return m_panel->findChild<TaviButton *>(QString::fromLatin1(name));
    }
    static QStringList treeBelow(const QString &path)
    {
        QStringList entries;
        // Hidden entries are included so that a refused hidden name could not slip through unseen.
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(QDir(path).relativeFilePath(it.next()));
        // Sorted so that the comparison does not depend on the order in which the file system
        // lists entries.
        entries.sort();
        return entries;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    std::unique_ptr<KindPanel> m_panel;
};

QTEST_MAIN(TestAddDialogs)
#include "tst_adddialogs.moc"
