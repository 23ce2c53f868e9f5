/*
 * Tests the library's message files: where their paths lie, how their bytes are read back as
 * lines, how whole files are replaced or appended to, and how failures reach the user. Each read
 * test writes raw bytes through the fixtures and compares what ReadLibraryLines and
 * firstExistingLine return. Each write test reads the bytes back. Writes report failures through a
 * RecordingPrompter, whose recorded messages show what a user would have been told. The temporary
 * folder belongs to the test object and outlives single tests, so tests reuse the same file name
 * and write over it.
 */
#include "fixtures.h"
#include "library/libraryfiles.h"
#include "library/librarypaths.h"
#include "library/modsaveopen.h"
#include "platform/sunveilerror.h"
#include "recordingprompter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace LibraryFiles;
using Fixtures::readBytes;
using Fixtures::writeBytes;

class TestMessageFiles final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function; replacing the prompter makes each test count only the
    // messages it caused itself.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_prompter = RecordingPrompter();
    }

    void paths()
    {
        // Folder paths end with a separator, while the message and tick file paths name the file
        // itself inside the kind's folder.
        QCOMPARE(
            LibraryPaths::kindFolder(QStringLiteral("/home/u/Documents"), MessageKind::Emphasis),
            QStringLiteral("/home/u/Documents/Sunveil/Subliminal/"));
        QCOMPARE(LibraryPaths::messageFile(QStringLiteral("/d"), MessageKind::Successful,
                                           QStringLiteral("Work")),
                 QStringLiteral("/d/Sunveil/success/Work/text.txt"));
        QCOMPARE(LibraryPaths::tickFile(QStringLiteral("/d"), MessageKind::Instructive),
                 QStringLiteral("/d/Sunveil/advice/Checked.txt"));
        // No documents folder: the library is looked for at the root of the file system.
        QCOMPARE(LibraryPaths::kindFolder(QString(), MessageKind::Emphasis),
                 QStringLiteral("/Sunveil/Subliminal/"));
    }

    // Line ends are CR LF or a lone CR, and a bare LF stays inside the line's text. Blank lines
    // are dropped wherever they stand, but lines made only of spaces are kept.
    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("blank lines between and after")
            << QByteArray("\r\nA1\r\n\r\n\r\nA2\r\n\r\n")
            << QStringList{QStringLiteral("A1"), QStringLiteral("A2")};
        QTest::newRow("lone CR ends a line")
            << QByteArray("A\rB\r\n") << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("LF-only file is one line")
            << QByteArray("A\nB\nC\n") << QStringList{QStringLiteral("A\nB\nC\n")};
        QTest::newRow("last line without an end")
            << QByteArray("A\r\nB") << QStringList{QStringLiteral("A"), QStringLiteral("B")};
        QTest::newRow("spaces kept") << QByteArray("  \r\n x \r\n")
                                     << QStringList{QStringLiteral("  "), QStringLiteral(" x ")};
        QTest::newRow("tick file without leading blank")
            << QByteArray("H\r\nW") << QStringList{QStringLiteral("H"), QStringLiteral("W")};
        QTest::newRow("only CR LF") << QByteArray("\r\n") << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        // Bytes that are not valid UTF-8 are read in a legacy code page, decided line by line, as
        // the mixed row below shows.
        QTest::newRow("legacy code page")
            << QByteArray("\xD3\xE1\xC7\xE3\r\n") << QStringList{QString::fromUtf8("سلام")};
        // A UTF-8 byte-order mark is skipped, and the blank lines after it are still dropped.
        QTest::newRow("byte-order mark, then blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n\rA\r\n") << QStringList{QStringLiteral("A")};
        QTest::newRow("UTF-8 line, then a legacy one")
            << QByteArray("\xD8\xAE\xD9\x88\xD8\xA8\r\n\xD3\xE1\xC7\xE3\r\n")
            << QStringList{QString::fromUtf8("خوب"), QString::fromUtf8("سلام")};
        // These two rows need the first line to be found past 64 KiB, whether the bytes before it
        // are line ends or the line itself is that long.
        QTest::newRow("first line past 64 KiB of line ends") << QByteArray(70000, '\r') + "A\r\n"
                                                             << QStringList{QStringLiteral("A")};
        QTest::newRow("first line longer than 64 KiB")
            << QByteArray(70000, 'x') + "\r\nB"
            << QStringList{QString(70000, u'x'), QStringLiteral("B")};
        // The LF alone before the first CR LF counts as a line of its own, not as a blank one.
        QTest::newRow("LF before the first line end")
            << QByteArray("\n\r\nB\r\n") << QStringList{QStringLiteral("\n"), QStringLiteral("B")};
    }

    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        const QString path = m_dir.filePath(QStringLiteral("text.txt"));
        writeBytes(path, bytes);
        QCOMPARE(ReadLibraryLines(path), lines);
        // The first line alone, found without taking the others apart, is the same.
        const std::optional<QString> first = firstExistingLine(path);
        // An empty list and no first line go together, so nullopt must mean the file has no line
        // at all.
        QCOMPARE(first.has_value(), !lines.isEmpty());
        QCOMPARE(first.value_or(QString()), lines.value(0));
    }

    // A missing folder and a missing file give different error numbers, while firstExistingLine
    // reports a missing file as no line rather than throwing.
    void readingAMissingFileFails()
    {
        QVERIFY(!firstExistingLine(m_dir.filePath(QStringLiteral("absent/text.txt"))));
        try {
            ReadLibraryLines(m_dir.filePath(QStringLiteral("absent/text.txt")));
            QFAIL("reading should fail");
        } catch (const SunveilError &error) {
            QCOMPARE(error.number(), int(SunveilError::PathNotFound));
        }
        try {
            ReadLibraryLines(m_dir.filePath(QStringLiteral("absent.txt")));
            QFAIL("reading should fail");
        } catch (const SunveilError &error) {
            QCOMPARE(error.number(), int(SunveilError::FileNotFound));
        }
    }

    // Messages are written one per line with CR LF, followed by one more CR LF, and the
    // reverse-order helper puts the last message first. A tick file starts with a blank line and
    // names only the ticked categories.
    void replacedFileBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("C added to A, B")
            << messageTextInReverseListOrder(
                   {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            << QByteArray("C\r\nB\r\nA\r\n\r\n");
        QTest::newRow("B deleted from A, B, C")
            << messageTextInListOrder({QStringLiteral("A"), QStringLiteral("C")})
            << QByteArray("A\r\nC\r\n\r\n");
        // With no messages only the closing blank line is left.
        QTest::newRow("last message deleted") << messageTextInListOrder({}) << QByteArray("\r\n");
        QTest::newRow("ticks on health and Work") << tickText({{QStringLiteral("health"), true},
                                                               {QStringLiteral("Joy"), false},
                                                               {QStringLiteral("Work"), true}})
                                                  << QByteArray("\r\nhealth\r\nWork\r\n");
        QTest::newRow("no ticks") << tickText({{QStringLiteral("health"), false}})
                                  << QByteArray("\r\n");
        QTest::newRow("written as UTF-8") << messageTextInListOrder({QString::fromUtf8("سلام")})
                                          << QByteArray("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n\r\n");
    }

    void replacedFileBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("text.txt"));
        // The old content is longer than any new text, so a file written over without being cut
        // short would fail the byte comparison.
        writeBytes(path, "old content that is longer than the new one\r\n\r\n");
        QVERIFY(ReplaceLibraryFile(m_prompter, text, path, m_dir.path()));
        QCOMPARE(readBytes(path), bytes);
        // A successful replace shows the user nothing.
        QVERIFY(m_prompter.messages.isEmpty());
    }

    // Each call adds its text and a CR LF to the end of the file, creating the file on the first
    // call.
    void saveTextFileAppends()
    {
        const QString path = m_dir.filePath(QStringLiteral("new.txt"));
        QVERIFY(ModSaveOpen::SaveTextFile(m_prompter, QStringLiteral("A"), path));
        QVERIFY(ModSaveOpen::SaveTextFile(m_prompter, QStringLiteral("B"), path));
        QCOMPARE(readBytes(path), QByteArray("A\r\nB\r\n"));
        QVERIFY(ModSaveOpen::TextFileExists(path));
        QVERIFY(!ModSaveOpen::TextFileExists(m_dir.filePath(QStringLiteral("none.txt"))));
        // A folder does not count as a text file.
        QVERIFY(!ModSaveOpen::TextFileExists(m_dir.path()));
    }

    void saveIntoVanishedFolderShowsTheError()
    {
        const QString folder =
            Fixtures::makeCategory(m_dir.path(), QStringLiteral("Subliminal"),
                                   QStringLiteral("Work"), {QStringLiteral("A")});
        // Removing the category folder after creating it leaves the write with no path to write
        // into.
        QVERIFY(QDir(folder).removeRecursively());
        const QString path = folder + QStringLiteral("/text.txt");

        QVERIFY(!ReplaceLibraryFile(
            m_prompter, messageTextInListOrder({QStringLiteral("A"), QStringLiteral("B")}), path,
            m_dir.path()));
        QCOMPARE(m_prompter.messages.size(), 1);
        const Prompter::Message &box = m_prompter.messages.first();
        QCOMPARE(box.icon, Prompter::Icon::Critical);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.buttons, Prompter::Buttons::Ok);
        QCOMPARE(box.text, QStringLiteral("Error 76\r\nPath not found"));
        // The failed save does not create the folder again.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void failedSaveKeepsThePreviousFileWhole()
    {
#ifdef Q_OS_UNIX
        // A fresh folder of its own, so the file listing below sees only what this test and the
        // save leave behind.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("text.txt"));
        const QByteArray previous("A\r\nB\r\n\r\n");
        writeBytes(path, previous);

        // Let no file grow past 4 bytes: the new text cannot be written.
        struct rlimit saved
        {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ makes an oversized write fail with an error instead of ending the test
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 4;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const bool savedOk = ReplaceLibraryFile(
            m_prompter,
            messageTextInListOrder({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}),
            path, m_dir.path());
        // The limit and the handler are restored before any check, since a failing QVERIFY returns
        // early and would leave them in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!savedOk);
        // The previous bytes must survive whole, and no other file, such as a partly written one,
        // may remain beside them.
        QCOMPARE(readBytes(path), previous);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("text.txt")});
        QCOMPARE(m_prompter.messages.size(), 1);
        QCOMPARE(m_prompter.messages.first().title, QStringLiteral("Error"));
        // Only the start of the error text is checked, not which error number it carries.
        QVERIFY(m_prompter.messages.first().text.startsWith(QStringLiteral("Error ")));
#else
        QSKIP("needs a file size limit");
#endif
    }

private:
    // Created once with the test object and shared by all its test functions.
    QTemporaryDir m_dir;
    RecordingPrompter m_prompter;
};

QTEST_GUILESS_MAIN(TestMessageFiles)
#include "tst_messagefiles.moc"
