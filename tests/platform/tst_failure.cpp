/*
 * Checks the error helpers and SunveilError's numbering. reportAndStop, stopSilently and
 * ignoreEach each run steps that may throw SunveilError, and the tests record which steps ran and
 * what each call returned. Only reportAndStop shows a message, collected here by a
 * RecordingPrompter. The data-driven test maps errno values to numbers and descriptions, and the
 * last test shows forFile choosing a number from the state of the path.
 */
#include "platform/failure.h"
#include "platform/sunveilerror.h"
#include "recordingprompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

class TestFailure final : public QObject
{
    Q_OBJECT

private slots:
    void reportAndStopShowsTheNumberAndSkipsTheRest()
    {
        RecordingPrompter prompter;
        bool after = false;
        // The message is "Error ", the number, " (", the description and then this context, which
        // supplies the closing parenthesis: for 53 that gives "Error 53 (File not found) in
        // procedure Getdir of Form frmSettings".
        const bool ran = reportAndStop(
            prompter, QStringLiteral(") in procedure Getdir of Form frmSettings"), [&] {
                throw SunveilError(SunveilError::FileNotFound);
                // Set only if the step went on past the throw.
                after = true;
            });
        QVERIFY(!ran);
        QVERIFY(!after);
        QCOMPARE(prompter.messages.size(), 1);
        const Prompter::Message &box = prompter.messages.first();
        QCOMPARE(box.title, QStringLiteral("Sunveil"));
        QCOMPARE(box.icon, Prompter::Icon::None);
        QCOMPARE(box.buttons, Prompter::Buttons::Ok);
        QCOMPARE(
            box.text,
            QStringLiteral("Error 53 (File not found) in procedure Getdir of Form frmSettings"));

        // A step that returns normally gives true and shows nothing, so the count stays at one.
        QVERIFY(reportAndStop(prompter, QString(), [] {}));
        QCOMPARE(prompter.messages.size(), 1);
    }

    void stopSilentlyAndIgnoreEach()
    {
        QStringList ran;
        // stopSilently returns false on a throw and shows no box; "b" is never added.
        QVERIFY(!stopSilently([&] {
            ran << QStringLiteral("a");
            throw SunveilError(SunveilError::PermissionDenied);
            ran << QStringLiteral("b");
        }));
        // ignoreEach runs every step even after one throws, so "1" and "3" are both recorded, and
        // returns false because one step threw.
        QVERIFY(!ignoreEach({[&] { ran << QStringLiteral("1"); },
                             [&] { throw SunveilError(SunveilError::TypeMismatch); },
                             [&] {
                                 ran << QStringLiteral("3");
                             }}));
        QCOMPARE(ran, QStringList({QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("3")}));
        // Every step returned normally, so the result is true.
        QVERIFY(ignoreEach({[&] {
            ran << QStringLiteral("4");
        }}));
    }

    void numbersAndDescriptions_data()
    {
        QTest::addColumn<int>("errnoValue");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");

        QTest::newRow("ENOENT") << ENOENT << 53 << "File not found";
        QTest::newRow("EACCES") << EACCES << 70 << "Permission denied";
        // Different errno values can share a number: EACCES and EPERM both give 70.
        QTest::newRow("EPERM") << EPERM << 70 << "Permission denied";
        QTest::newRow("ENOSPC") << ENOSPC << 61 << "Disk full";
        QTest::newRow("EISDIR") << EISDIR << 75 << "Path/File access error";
        QTest::newRow("ENOTDIR") << ENOTDIR << 76 << "Path not found";
        QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << 52 << "Bad file name or number";
        QTest::newRow("EINVAL") << EINVAL << 5 << "Invalid procedure call or argument";
        QTest::newRow("EIO") << EIO << 57 << "Device I/O error";
    }

    void numbersAndDescriptions()
    {
        QFETCH(int, errnoValue);
        QFETCH(int, number);
        QFETCH(QString, description);
        QCOMPARE(SunveilError::numberForErrno(errnoValue), number);
        // The description comes from the number alone, so a number built directly matches one
        // built from errno.
        QCOMPARE(SunveilError(number).description(), description);
    }

    void fileErrorsFromThePath()
    {
        QTemporaryDir dir;
        const auto numberFor = [](const QString &path, SunveilError::Access access) {
            // Each call passes the same Qt error, OpenError, so the number differs only by what is
            // at the path.
            return SunveilError::forFile(path, access, QFileDevice::OpenError).number();
        };
        // A missing file in an existing folder is 53, a missing parent folder is 76 for reading
        // and writing alike, and a folder opened as a file is 75.
        QCOMPARE(numberFor(dir.filePath(QStringLiteral("none.txt")), SunveilError::Access::Read),
                 53);
        QCOMPARE(
            numberFor(dir.filePath(QStringLiteral("gone/none.txt")), SunveilError::Access::Read),
            76);
        QCOMPARE(
            numberFor(dir.filePath(QStringLiteral("gone/none.txt")), SunveilError::Access::Write),
            76);
        QCOMPARE(numberFor(dir.path(), SunveilError::Access::Read), 75);
        // A ResourceError on writing gives 61, Disk full.
        QCOMPARE(SunveilError::forFile(dir.filePath(QStringLiteral("x")),
                                       SunveilError::Access::Write, QFileDevice::ResourceError)
                     .number(),
                 61);
    }
};

QTEST_GUILESS_MAIN(TestFailure)
#include "tst_failure.moc"
