#include "fixtures.h"
#include "platform/profilefile.h"
#include "platform/sunveilerror.h"

#include <QTemporaryDir>
#include <QTest>

using Fixtures::readBytes;
using Fixtures::writeBytes;

class TestProfileFile final : public QObject
{
    Q_OBJECT

private slots:
    // Every test builds its paths under m_dir, so a directory QTemporaryDir could not create stops
    // each test here before anything else runs.
    void init() { QVERIFY(m_dir.isValid()); }

    void write_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        QTest::newRow("missing file") << QByteArray("<none>") << "Settings"
                                      << "Font"
                                      << "Tahoma" << QByteArray("[Settings]\r\nFont=Tahoma\r\n");
        // Matching ignores case for both section and key: "settings" and "FONT" find [Settings]
        // and font=. The line is rewritten in its place with the key spelled as passed, and the
        // comment, A and B lines stay as they were.
        QTest::newRow("replaced in place, other lines kept")
            << QByteArray("; mine\r\n[Settings]\r\nA=1\r\nfont=Arial\r\nB=2\r\n") << "settings"
            << "FONT"
            << "Tahoma" << QByteArray("; mine\r\n[Settings]\r\nA=1\r\nFONT=Tahoma\r\nB=2\r\n");
        // A missing key goes after the last key line of its own section, ahead of the blank line
        // before [Other], not at the end of the file.
        QTest::newRow("appended at the end of its section")
            << QByteArray("[Settings]\r\nA=1\r\n\r\n[Other]\r\nFont=x\r\n") << "Settings"
            << "Font"
            << "Tahoma"
            << QByteArray("[Settings]\r\nA=1\r\nFont=Tahoma\r\n\r\n[Other]\r\nFont=x\r\n");
        // The last line has no line break, so one is added before the new section header is
        // written.
        QTest::newRow("section created at the end")
            << QByteArray("[Other]\r\nA=1") << "Settings"
            << "Font"
            << "Tahoma" << QByteArray("[Other]\r\nA=1\r\n[Settings]\r\nFont=Tahoma\r\n");
        // A file written with LF only keeps its LF lines, and only the added line ends in CR LF;
        // an empty value still writes "Font=".
        QTest::newRow("empty section gets its first key")
            << QByteArray("[Settings]\n[Other]\nA=1\n") << "Settings"
            << "Font"
            << "" << QByteArray("[Settings]\nFont=\r\n[Other]\nA=1\n");
        QTest::newRow("a commented key is not the key")
            << QByteArray("[Settings]\r\n;Font=old\r\n") << "Settings"
            << "Font"
            << "new" << QByteArray("[Settings]\r\n;Font=old\r\nFont=new\r\n");
        // With [Settings] standing twice, the key under its second header is replaced there and
        // nothing is appended; Font=x under [Evil] belongs to another section and is left alone.
        QTest::newRow("a key in the section's second stand is replaced there")
            << QByteArray("[Settings]\r\nA=1\r\n[Evil]\r\nFont=x\r\n[Settings]\r\nFont=y\r\n")
            << "Settings"
            << "Font"
            << "z"
            << QByteArray("[Settings]\r\nA=1\r\n[Evil]\r\nFont=x\r\n[Settings]\r\nFont=z\r\n");
    }

    void write()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);

        // Every row reuses the same file name, so the previous row's file is removed first;
        // otherwise the "missing file" row would start from leftovers.
        const QString path = m_dir.filePath(QStringLiteral("p.ini"));
        QFile::remove(path);
        if (before != "<none>")
            writeBytes(path, before);
        // A temporary ProfileFile is enough, because the comparison reads straight from disk: the
        // write must be complete once writeString returns.
        ProfileFile(path).writeString(section, key, value);
        QCOMPARE(readBytes(path), after);
    }

    void read_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // One file serves several rows: [Other] holds a decoy Font, the header " settings " has
        // spaces and lower case, and Font stands twice in the section, where the first one
        // (Tahoma) must win.
        const QByteArray file("[Other]\r\nFont=wrong\r\n[ settings ]\r\n  Font = Tahoma  \r\n"
                              "Quoted=\"a b\"\r\nEmpty=\r\nFont=second\r\n");
        QTest::newRow("names without case, spaces trimmed") << file << "FONT"
                                                            << "Tahoma";
        QTest::newRow("quotes dropped") << file << "quoted"
                                        << "a b";
        QTest::newRow("empty value") << file << "Empty"
                                     << "";
        QTest::newRow("missing key") << file << "Nope"
                                     << "";
        QTest::newRow("missing section") << QByteArray("[Other]\r\nFont=x\r\n") << "Font"
                                         << "";
        // 600 characters are stored and 499 come back: a read keeps at most 499 characters of a
        // value.
        QTest::newRow("600 characters read as 499")
            << QByteArray("[Settings]\r\nLong=" + QByteArray(600, 'x') + "\r\n") << "Long"
            << QString(499, u'x');
        // These bytes are not UTF-8, so the read has to fall back to the legacy code page to
        // produce the expected text.
        QTest::newRow("legacy code page") << QByteArray("[Settings]\r\nFont=\xD3\xE1\xC7\xE3\r\n")
                                          << "Font" << QString::fromUtf8("سلام");
        // Lines pasted into a value by an older version: the keys after them still count.
        const QByteArray injected("[Settings]\r\nShowTime=5\r\n[Evil]\r\nColor=0\r\n[Settings]\r\n"
                                  "Options=7\r\nInvertal=30\r\n");
        QTest::newRow("a section standing twice: both count") << injected << "Invertal"
                                                              << "30";
        QTest::newRow("a section standing twice: first stand") << injected << "ShowTime"
                                                               << "5";
        QTest::newRow("another section's key is not read") << injected << "Color"
                                                           << "";
    }

    void read()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        const QString path = m_dir.filePath(QStringLiteral("r.ini"));
        writeBytes(path, content);
        // Every row reads from section Settings and only the key changes; a missing section or key
        // gives an empty string, not an error.
        QCOMPARE(ProfileFile(path).readString(QStringLiteral("Settings"), key), expected);
    }

    void missingFileReadsEmpty()
    {
        const ProfileFile file(m_dir.filePath(QStringLiteral("absent.ini")));
        QCOMPARE(file.readString(QStringLiteral("Settings"), QStringLiteral("Font")), QString());
        // Reading must not create the file it looked for.
        QVERIFY(!QFile::exists(file.path()));
    }

    void writeIntoMissingFolderFailsAndCreatesNothing()
    {
        // The folder "gone" does not exist under m_dir, and the write must not create it.
        const QString path = m_dir.filePath(QStringLiteral("gone/p.ini"));
        ProfileFile file(path);
        try {
            file.writeString(QStringLiteral("Settings"), QStringLiteral("Font"),
                             QStringLiteral("x"));
            QFAIL("the write should fail");
        } catch (const SunveilError &error) {
            QCOMPARE(error.number(), int(SunveilError::PathNotFound));
        }
        // The error alone is not enough: no file may be left at the path either.
        QVERIFY(!QFile::exists(path));
    }

    void lineBreaksAreNeverWritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Each row holds a character that would break a line in the file: CR LF, a lone LF, a lone
        // CR or NUL. Accepted, the first row would plant an [Evil] section with a Color key.
        QTest::newRow("CR LF in a value") << "ShowTime"
                                          << "5\r\n[Evil]\r\nColor=0";
        QTest::newRow("lone LF in a value") << "ShowTime"
                                            << "5\nx";
        QTest::newRow("lone CR in a value") << "ShowTime"
                                            << "5\rx";
        QTest::newRow("NUL in a value")
            << "ShowTime" << QString(QStringLiteral("5") + QChar(u'\0'));
        QTest::newRow("LF in a key") << "Show\nTime"
                                     << "5";
    }

    void lineBreaksAreNeverWritten()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString path = m_dir.filePath(QStringLiteral("l.ini"));
        writeBytes(path, "[Settings]\r\nShowTime=1\r\n");
        ProfileFile file(path);
        try {
            // A valid pair comes first and the bad one second, so the unchanged file checked below
            // shows that the whole batch is refused, not just the bad pair.
            file.writeStrings(QStringLiteral("Settings"),
                              {{QStringLiteral("Font"), QStringLiteral("Arial")}, {key, value}});
            QFAIL("the write should be refused");
        } catch (const SunveilError &error) {
            QCOMPARE(error.number(), int(SunveilError::InvalidProcedureCall));
        }
        // Font=Arial from the first pair is absent too: nothing from the refused call reaches
        // disk.
        QCOMPARE(readBytes(path), QByteArray("[Settings]\r\nShowTime=1\r\n"));
    }

private:
    // One temporary directory lives as long as the test object, so rows share it and reuse file
    // names between them.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
