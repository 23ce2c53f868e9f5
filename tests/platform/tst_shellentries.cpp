/*
 * Tests the platform parts that touch the shell: the single-instance lock kept in a folder, the
 * startup entry that starts the program at login, and starting a missing program. A SingleInstance
 * holds its claim for the lifetime of its object. StartupEntry writes a shortcut on Windows and a
 * desktop entry elsewhere, and the tests read the result back from disk. On systems other than
 * Windows, the desktop entry's Exec quoting is checked exactly and, where desktop-file-validate is
 * installed, by that tool.
 */
#include "buildinfo.h"
#include "fixtures.h"
#include "platform/filesystem.h"
#include "platform/programstarter.h"
#include "platform/singleinstance.h"
#include "platform/startupentry.h"
#include "platform/sunveilerror.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include "platform/shortcutfile.h"
#endif

class TestShellEntries final : public QObject
{
    Q_OBJECT

private slots:
    // Two SingleInstance objects on one folder stand in for two running copies, and destroying the
    // first must release its claim.
    void oneInstancePerDesktop()
    {
        QTemporaryDir dir;
        auto first = std::make_unique<SingleInstance>(dir.path());
        QCOMPARE(first->claim(), SingleInstance::Claim::Claimed);
        // Claiming twice from the same object must still report Claimed, not AlreadyHeld.
        QCOMPARE(first->claim(), SingleInstance::Claim::Claimed); // asking again is no second start
        SingleInstance second(dir.path());
        QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyHeld);
        first.reset(); // the first instance ends
        // The second object, refused before, can claim once the first is destroyed; nothing else
        // released the lock in between.
        QCOMPARE(second.claim(), SingleInstance::Claim::Claimed);
    }

    void aLockThatCannotBeMadeIsNoOtherInstance()
    {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be made inside it.
        const QString folder = dir.filePath(QStringLiteral("runtime"));
        // A plain file where the folder should be makes every attempt to create the lock fail,
        // which must report NotCreatable rather than AlreadyHeld.
        Fixtures::writeBytes(folder, "x");
        SingleInstance instance(folder);
        QCOMPARE(instance.claim(), SingleInstance::Claim::NotCreatable);
        QCOMPARE(instance.folder(), folder);
        // The failed claim still reports the folder it tried and a reason that is not empty.
        QVERIFY(!instance.failureReason().isEmpty());
    }

    void execValue_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        // Each row gives a program path and the Exec value expected for it. The expected strings
        // are C++ literals, so each doubled backslash in them stands for one backslash.
        QTest::newRow("plain") << "/opt/sunveil/sunveil"
                               << "/opt/sunveil/sunveil";
        QTest::newRow("space") << "/home/a b/sunveil"
                               << "\"/home/a b/sunveil\"";
        // Inside the quotes, $ and " each get an escaping backslash, and that backslash is doubled
        // again by the entry's string escaping, so two backslashes stand before each of them in
        // the value.
        QTest::newRow("dollar and quote") << "/x/$y\"z/sunveil"
                                          << "\"/x/\\\\$y\\\\\"z/sunveil\"";
        // One backslash in the path becomes four in the value, a pair from quoting that is doubled
        // once more by the string escaping, and the path is quoted as well.
        QTest::newRow("backslash") << "/x\\y/sunveil"
                                   << "\"/x\\\\\\\\y/sunveil\"";
        // A percent sign is doubled, but it needs no quotes: like the plain row, this path stays
        // unquoted.
        QTest::newRow("percent") << "/x%y/sunveil"
                                 << "/x%%y/sunveil";
        // Control characters are quoted and then written as the entry's escapes, so the value
        // stays on its line.
        QTest::newRow("newline") << "/x\ny/sunveil"
                                 << "\"/x\\ny/sunveil\"";
        QTest::newRow("tab and CR") << "/x\ty\rz/sunveil"
                                    << "\"/x\\ty\\rz/sunveil\"";
    }

    void execValue()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        // execValue is static, so it is checked without writing any file.
        QCOMPARE(StartupEntry::execValue(path), exec);
    }

#ifdef Q_OS_WIN
    // A shortcut the shell reads back: the program, its folder to start in, its icon. Written
    // again unchanged, it is left as it is.
    void writeAndRemove()
    {
        QTemporaryDir dir;
        // Neither folder exists in the new temporary directory, so write has to create the startup
        // folder itself; both names contain spaces.
        const QString folder = dir.filePath(QStringLiteral("Start Menu/Programs/Startup"));
        const QString program = dir.filePath(QStringLiteral("My Programs/sunveil.exe"));
        StartupEntry::write(folder, program);
        const QString entry = folder + QStringLiteral("/Shortcut to Sunveil.lnk");
        QCOMPARE(StartupEntry::path(folder), entry);
        const std::optional<ShortcutFile::Shortcut> shortcut = ShortcutFile::read(entry);
        QVERIFY(shortcut);
        QCOMPARE(shortcut->target, program);
        // The folder to start in is the one holding the program, and the icon is taken from the
        // program itself.
        QCOMPARE(shortcut->workingFolder, dir.filePath(QStringLiteral("My Programs")));
        QCOMPARE(shortcut->iconFile, program);

        // The modification time is set two days back, so a rewrite, which would move it, can be
        // told apart from a write that was skipped.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        StartupEntry::write(folder, program);
        // The same program again leaves the time unchanged, so an identical shortcut is not
        // rewritten.
        QCOMPARE(FileSystem::modifiedMsecsSinceEpoch(entry), old.toMSecsSinceEpoch());
        // A different program does replace the shortcut, as the target read back shows.
        StartupEntry::write(folder, dir.filePath(QStringLiteral("elsewhere/sunveil.exe")));
        QCOMPARE(ShortcutFile::read(entry)->target,
                 dir.filePath(QStringLiteral("elsewhere/sunveil.exe")));

        StartupEntry::remove(folder);
        QVERIFY(!QFile::exists(entry));
        StartupEntry::remove(folder); // already gone: nothing to do, no failure
    }
#else
    void writeAndRemove()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("config/autostart"));
        // The program path contains a space, which the Exec check below expects in quotes.
        StartupEntry::write(folder, QStringLiteral("/opt/my programs/sunveil"));
        const QString entry = folder + QStringLiteral("/Shortcut to Sunveil.desktop");
        QCOMPARE(StartupEntry::path(folder), entry);
        const QByteArray bytes = Fixtures::readBytes(entry);
        // Only the first three lines are fixed in order. The other keys are found by content, each
        // framed by line breaks so that a longer key cannot match in their place.
        QVERIFY(bytes.startsWith("[Desktop Entry]\nType=Application\nName=Sunveil\n"));
        QVERIFY(bytes.contains("\nExec=\"/opt/my programs/sunveil\"\n"));

        StartupEntry::remove(folder);
        QVERIFY(!QFile::exists(entry));
        StartupEntry::remove(folder); // already gone: nothing to do, no failure
    }

    // The entry names the icon, the program to look for before starting and GNOME's switch, and
    // desktop-file-validate (where installed) finds nothing wrong with it. (Desktop entries are
    // the free desktops'; Windows has its shortcut, above.)
    void entryValidates_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("tryExec");
        // tryExec holds the raw bytes expected after TryExec=: no quotes and no doubled percent,
        // only the backslash doubled, and text outside ASCII written as UTF-8.
        QTest::newRow("plain") << QStringLiteral("/opt/sunveil/sunveil")
                               << QByteArray("/opt/sunveil/sunveil");
        QTest::newRow("spaces") << QStringLiteral("/home/a b/My Programs/sunveil")
                                << QByteArray("/home/a b/My Programs/sunveil");
        QTest::newRow("shell and field characters")
            << QStringLiteral("/x/50% $HOME 'q' \"d\"/sunveil")
            << QByteArray("/x/50% $HOME 'q' \"d\"/sunveil");
        QTest::newRow("backslash")
            << QStringLiteral("/x\\y/sunveil") << QByteArray("/x\\\\y/sunveil");
        QTest::newRow("not ASCII") << QStringLiteral("/home/\u00e9l\u00e8ve/sunveil")
                                   << QByteArray("/home/\xc3\xa9l\xc3\xa8ve/sunveil");
    }

    void entryValidates()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, tryExec);
        QTemporaryDir dir;
        StartupEntry::write(dir.path(), path);
        const QString entry = StartupEntry::path(dir.path());
        const QByteArray bytes = Fixtures::readBytes(entry);
        QVERIFY(bytes.contains("\nIcon=" + BuildInfo::applicationId.toUtf8() + '\n'));
        QVERIFY(bytes.contains("\nTryExec=" + tryExec + '\n'));
        // The entry must end with the GNOME switch line, and endsWith also checks the line break
        // after it.
        QVERIFY(bytes.endsWith("\nX-GNOME-Autostart-enabled=true\n"));

        const QString validator =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        // Without the validator the row is skipped, not failed, and the byte checks above have
        // already run by then.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
        QProcess process;
        // Channels are merged so that a warning on either stream lands in said; the validator must
        // print nothing and exit with 0.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(validator, {entry});
        QVERIFY(process.waitForFinished(30000));
        const QByteArray said = process.readAll();
        QVERIFY2(said.isEmpty(), said.constData());
        QCOMPARE(process.exitCode(), 0);
    }
#endif

    void missingProgramIsNotFound()
    {
        QTemporaryDir dir;
        try {
            // Nothing exists at this path in a fresh temporary directory, so startProgram must
            // throw FileNotFound instead of returning.
            startProgram(dir.filePath(QStringLiteral("sunveil-help")));
            QFAIL("starting a missing program should fail");
        } catch (const SunveilError &error) {
            QCOMPARE(error.number(), int(SunveilError::FileNotFound));
        }
    }
};

QTEST_GUILESS_MAIN(TestShellEntries)
#include "tst_shellentries.moc"
