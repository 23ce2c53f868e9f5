/*
 * Checks the settings file on disk. SettingsFile saves a SettingsValues as a [Settings] section of
 * CRLF lines in a fixed key order and loads it back. ShowSettings turns the eight texts for how
 * messages show into typed values and writes them back in a clean form. settingsFilePath picks the
 * folder the file lives in. All tests share one temporary folder made with the test object, so
 * each one either writes its file first or uses a file name of its own. Expected contents are
 * compared byte for byte, so any change to key names, key order or line endings fails here.
 */
#include "fixtures.h"
#include "platform/platformcontext.h"
#include "settings/settingsfile.h"
#include "settings/showsettings.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Fixtures::readBytes;
using Fixtures::writeBytes;

namespace {

// Every value a number of its own.
SettingsValues numbered()
{
    // Walks the fields through pointers so each gets the next count: showTime becomes "1",
    // invertal "2", and so on up to order "21". announce is not in the list and stays null. Later
    // tests rely on showTime being "1".
    SettingsValues values;
    int n = 0;
    for (QString *value : {&values.showTime,
                           &values.invertal,
                           &values.color,
                           &values.font,
                           &values.fontSize,
                           &values.location,
                           &values.autoStart,
                           &values.options,
                           &values.pauseUntil,
                           &values.quietFrom,
                           &values.quietTo,
                           &values.showDays,
                           &values.holdBackFullScreen,
                           &values.holdBackIdleMinutes,
                           &values.outline,
                           &values.outlineColor,
                           &values.shadow,
                           &values.shadowColor,
                           &values.fadeMs,
                           &values.screen,
                           &values.order})
        *value = QString::number(++n);
    // Any save of these values holds no line breaks, so it is a known good baseline for the tests
    // that expect a save to fail or be refused.
    return values;
}

} // namespace

class TestSettingsFile final : public QObject
{
    Q_OBJECT

private slots:
    // Qt's test mode makes standard locations resolve to test folders, so the fallback path
    // checked in livesBesideAWritableProgram never points into the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // m_dir is one member for the whole object and is not recreated here, so files written by
    // earlier tests are still present.
    void init() { QVERIFY(m_dir.isValid()); }

    void savedInKeyOrder()
    {
        const SettingsFile file(m_dir.filePath(QStringLiteral("Settings.ini")));
        // Aggregate initialisation fills the fields in declaration order. The 22nd value, the last
        // "On", lands in announce, as the Announce=On line in the expected bytes shows.
        const SettingsValues values{QStringLiteral("10"),
                                    QStringLiteral("abc"),
                                    QStringLiteral("255"),
                                    QStringLiteral("Tahoma"),
                                    QStringLiteral("17"),
                                    QStringLiteral("-1"),
                                    QStringLiteral("On"),
                                    QStringLiteral("0"),
                                    QStringLiteral("2026-03-02T14:30:00"),
                                    QStringLiteral("22:00"),
                                    QStringLiteral("07:00"),
                                    QStringLiteral("12345"),
                                    QStringLiteral("Off"),
                                    QStringLiteral("10"),
                                    QStringLiteral("2"),
                                    QStringLiteral("0"),
                                    QStringLiteral("3"),
                                    QStringLiteral("8421504"),
                                    QStringLiteral("400"),
                                    QStringLiteral("HDMI-1"),
                                    QStringLiteral("Shuffled"),
                                    QStringLiteral("On")};
        QVERIFY(file.save(values));
        // The eight keys of the settings panel first, in their order; when messages show after,
        // and how they show after that.
        QCOMPARE(readBytes(file.path()),
                 QByteArray("[Settings]\r\nShowTime=10\r\nInvertal=abc\r\nColor=255\r\n"
                            "Font=Tahoma\r\nFontSize=17\r\nLocation=-1\r\nAutoStart=On\r\n"
                            "Options=0\r\nPauseUntil=2026-03-02T14:30:00\r\nQuietFrom=22:00\r\n"
                            "QuietTo=07:00\r\nShowDays=12345\r\nHoldBackFullScreen=Off\r\n"
                            "HoldBackIdleMinutes=10\r\nOutline=2\r\nOutlineColor=0\r\nShadow=3\r\n"
                            "ShadowColor=8421504\r\nFadeMs=400\r\nScreen=HDMI-1\r\n"
                            "Order=Shuffled\r\nAnnounce=On\r\n"));
        // Load must return exactly the strings that were saved, including the pause timestamp and
        // the screen name, so the whole struct compares equal.
        QCOMPARE(file.load(), values);
    }

    void loadsWhatIsThere()
    {
        const SettingsFile file(m_dir.filePath(QStringLiteral("Settings.ini")));
        // Starts with a comment line, a lowercase section name and a lowercase key, with keys out
        // of canonical order and a 600-character Color value. Loading is expected to match section
        // and keys regardless of case.
        writeBytes(file.path(),
                   "; kept\r\n[settings]\r\nlocation=2\r\nOptions=1\r\nAutoStart=On\r\n"
                   "Color=" +
                       QByteArray(600, '9') + "\r\n");
        const SettingsValues values = file.load();
        QCOMPARE(values.location, QStringLiteral("2"));
        QCOMPARE(values.options, QStringLiteral("1"));
        QCOMPARE(values.autoStart, QStringLiteral("On"));
        // The 600 nines come back cut to 499 characters, so a long value is truncated rather than
        // rejected.
        QCOMPARE(values.color, QString(499, u'9'));
        QVERIFY(values.showTime.isNull()); // missing

        // A save keeps the comment and replaces the keys where they stand.
        QVERIFY(file.save(values));
        const QByteArray bytes = readBytes(file.path());
        // The comment and the lowercase section header stay as written, while the key is rewritten
        // in its canonical spelling, "Location", on the same line it held before.
        QVERIFY(bytes.startsWith("; kept\r\n[settings]\r\nLocation=2\r\nOptions=1\r\n"));
        QCOMPARE(file.load(), values);
    }

    void emptyValueIsNotAMissingKey()
    {
        const SettingsFile file(m_dir.filePath(QStringLiteral("Settings.ini")));
        writeBytes(file.path(), "[Settings]\r\nFont=\r\n");
        const SettingsValues values = file.load();
        QVERIFY(!values.font.isNull());
        QVERIFY(values.font.isEmpty());
        // An absent key stays null, while Font= with nothing after it gives an empty but non-null
        // string. This lets callers tell "not set" from "set to nothing".
        QVERIFY(values.fontSize.isNull());
    }

    void missingFileReadsEmpty()
    {
        const SettingsFile file(m_dir.filePath(QStringLiteral("none.ini")));
        // With no file, every field of the result is a null string, the same as a
        // default-constructed SettingsValues.
        QCOMPARE(file.load(), SettingsValues());
    }

    void failedSaveReportsFalse()
    {
        // The subfolder "gone" does not exist, so the save has nowhere to write.
        const SettingsFile file(m_dir.filePath(QStringLiteral("gone/Settings.ini")));
        QVERIFY(!file.save(numbered()));
        // A failed save must not leave a partial file behind.
        QVERIFY(!QFile::exists(file.path()));
    }

#ifdef Q_OS_UNIX
    void aNamedPipeIsNeitherReadNorReplaced()
    {
        const QString path = m_dir.filePath(QStringLiteral("pipe.ini"));
        // mkfifo makes a named pipe readable and writable only by the owner. The call must
        // succeed, or the test checks nothing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const SettingsFile file(path);
        // Opening a pipe for reading could wait for a writer. The load returns empty without
        // waiting.
        QCOMPARE(file.load(), SettingsValues()); // at once, as if there were no file
        QVERIFY(!file.save(numbered()));
        // The pipe is still not a regular file, so the refused save did not replace it with one.
        QVERIFY(!QFileInfo(path).isFile());
    }
#endif

    void aPastedLineBreakIsNeverWritten()
    {
        const SettingsFile file(m_dir.filePath(QStringLiteral("pasted.ini")));
        QVERIFY(file.save(numbered()));
        SettingsValues pasted = numbered();
        // The CR/LF pairs would turn one value into new lines in the file, including a section
        // header and a key of its own.
        pasted.showTime = QStringLiteral("5\r\n[Evil]\r\nColor=0");
        // The whole save is refused, not cleaned up, and the earlier file stays as it was, with
        // showTime still "1".
        QVERIFY(!file.save(pasted));
        QCOMPARE(file.load().showTime, QStringLiteral("1"));
    }

    // How messages show: Outline, OutlineColor, Shadow, ShadowColor, FadeMs, Screen, Order and
    // Announce as
    // the file holds them, and as the next save writes them: a value that cannot be read is
    // the default, written cleanly.
    void showSettingsTexts_data()
    {
        // Each row gives the eight texts as read from the file and the eight texts the next save
        // is expected to write. The order is outline, outlineColor, shadow, shadowColor, fadeMs,
        // screen, order, announce.
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("clean");
        const QStringList defaults{QStringLiteral("0"),       QStringLiteral("0"),
                                   QStringLiteral("0"),       QStringLiteral("0"),
                                   QStringLiteral("0"),       QStringLiteral("Primary"),
                                   QStringLiteral("InOrder"), QStringLiteral("Off")};
        const auto row = [](std::initializer_list<const char *> texts) {
            QStringList list;
            for (const char *text : texts)
                list.append(QString::fromUtf8(text));
            return list;
        };
        // QStringList(8) holds eight null strings, the same as eight missing keys, and each one
        // falls back to its default.
        QTest::newRow("missing") << QStringList(8) << defaults;
        QTest::newRow("every one set")
            << row({"3", "16777215", "4", "8421504", "300", "Mouse", "Shuffled", "On"})
            << row({"3", "16777215", "4", "8421504", "300", "Mouse", "Shuffled", "On"});
        // Surrounding spaces are trimmed and case is ignored: " all " is written back as "All" and
        // " on " as "On". 50 and 5000 are accepted as the top of their ranges.
        QTest::newRow("loosely written")
            << row({" 2 ", " 255 ", "50", "0", "5000", " all ", "shuffled", " on "})
            << row({"2", "255", "50", "0", "5000", "All", "Shuffled", "On"});
        QTest::newRow("a screen's name")
            << row({"0", "0", "0", "0", "0", " HDMI-1 ", "InOrder", "Off"})
            << row({"0", "0", "0", "0", "0", "HDMI-1", "InOrder", "Off"});
        // Each value fails for its own reason: "wide" is not a number, "-1" is negative, "2.5" is
        // not whole, 16777216 is one past 16777215, "-100" is negative, the screen is empty,
        // "Random" is no known order, and "1" is not On or Off.
        QTest::newRow("malformed")
            << row({"wide", "-1", "2.5", "16777216", "-100", "", "Random", "1"}) << defaults;
        // Just past the accepted tops: 51 for outline and shadow against 50, and 5001 for the fade
        // against 5000. "Yes" is not On.
        QTest::newRow("too large")
            << row({"51", "0", "51", "0", "5001", "primary", "InOrder", "Yes"}) << defaults;
    }

    void showSettingsTexts()
    {
        QFETCH(QStringList, file);
        QFETCH(QStringList, clean);
        SettingsValues values;
        QString *const keys[] = {&values.outline,     &values.outlineColor, &values.shadow,
                                 &values.shadowColor, &values.fadeMs,       &values.screen,
                                 &values.order,       &values.announce};
        // Copies the eight row texts into the matching fields. All other fields stay null.
        for (int i = 0; i < 8; ++i)
            *keys[i] = file.at(i);
        const ShowSettings show = ShowSettings::fromFile(values);
        SettingsValues written;
        show.toFile(written);
        QCOMPARE(
            (QStringList{written.outline, written.outlineColor, written.shadow, written.shadowColor,
                         written.fadeMs, written.screen, written.order, written.announce}),
            clean);
        // Reading the written texts again gives the same ShowSettings, so a clean text is stable
        // through another load and save.
        QCOMPARE(ShowSettings::fromFile(written), show);
    }

    void livesBesideAWritableProgram()
    {
        // For an existing folder, the file is Settings.ini directly inside it.
        QCOMPARE(settingsFilePath(m_dir.path()), m_dir.path() + QStringLiteral("/Settings.ini"));
        const QString elsewhere =
            settingsFilePath(m_dir.filePath(QStringLiteral("no-such-folder")));
        QVERIFY(elsewhere.endsWith(QStringLiteral("/Settings.ini")));
        // For a folder that does not exist, the path still ends in Settings.ini but lies outside
        // the temporary folder.
        QVERIFY(!elsewhere.startsWith(m_dir.path()));
    }

private:
    QTemporaryDir m_dir;
};

// Uses a GUI-less application, which is enough since no widgets are built here.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
