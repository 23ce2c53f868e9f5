/*
 * Exercises AtomicFile's whole-file reads and writes, and the FileSystem helpers beside it, each
 * test in an empty temporary folder made by init. Tests build their paths with file() and use the
 * fixtures' plain readBytes and writeBytes to set up or check the result independently of
 * AtomicFile. They check that a replacement leaves no other files behind and skips identical
 * bytes. They also check that mode bits and symbolic links survive, that anything but a regular
 * file fails at once with an error number, that names holding raw bytes round-trip, and that only
 * stale temporaries matching the name pattern are removed.
 */
#include "fixtures.h"
#include "platform/atomicfile.h"
#include "platform/filesystem.h"
#include "platform/sunveilerror.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using Fixtures::readBytes;
using Fixtures::writeBytes;

// Whole-file reads and writes, and the file system under them.
class TestAtomicFile final : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function, and replacing the unique_ptr destroys the
    // previous QTemporaryDir, so no test sees another's files.
    void init() { m_dir = std::make_unique<QTemporaryDir>(); }

    void replacesAndCreates()
    {
        const QString path = file(QStringLiteral("text.txt"));
        AtomicFile::write(path, "A\r\n");
        QCOMPARE(readBytes(path), QByteArray("A\r\n"));
        AtomicFile::write(path, "B\r\nC\r\n");
        QCOMPARE(AtomicFile::read(path), QByteArray("B\r\nC\r\n"));
        // Listing hidden files too catches a leftover temporary, since those names begin with a
        // dot; only the target may remain.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("text.txt")});
    }

    void unchangedBytesAreNotWritten()
    {
        const QString path = file(QStringLiteral("text.txt"));
        writeBytes(path, "A\r\n");
        // Three days back is far enough that any real write moves the time past it, whatever the
        // file system's time resolution.
        const QDateTime old = QDateTime::currentDateTime().addDays(-3);
        setModified(path, old);
        // Identical bytes: the test expects no write at all, so the modification time stays
        // exactly at old.
        AtomicFile::write(path, "A\r\n");
        QCOMPARE(QFileInfo(path).lastModified(), old);
        AtomicFile::write(path, "A\r\nB\r\n");
        QVERIFY(QFileInfo(path).lastModified() > old);
    }

#ifdef Q_OS_UNIX
    void keepsTheFilesPermissions()
    {
        const QString path = file(QStringLiteral("text.txt"));
        writeBytes(path, "A\r\n");
        // An unusual mode (owner read and write, group read) makes a replacement created with
        // default permissions show as a difference.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup));
        const QFileDevice::Permissions before = QFile::permissions(path);
        AtomicFile::write(path, "B\r\n");
        QCOMPARE(readBytes(path), QByteArray("B\r\n"));
        QCOMPARE(QFile::permissions(path), before);
    }

    void followsALinkAndKeepsIt()
    {
        const QString target = file(QStringLiteral("real.txt"));
        const QString link = file(QStringLiteral("text.txt"));
        writeBytes(target, "A\r\n");
        // The link's target is relative, so it points at real.txt in the same folder.
        QVERIFY(QFile::link(QStringLiteral("real.txt"), link));
        AtomicFile::write(link, "B\r\n");
        // The link must still be a link and the target must carry the new bytes, so the write went
        // through the link rather than replacing it.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(target), QByteArray("B\r\n"));

        // A link to nothing makes its target.
        const QString dangling = file(QStringLiteral("dangling.txt"));
        QVERIFY(QFile::link(QStringLiteral("later.txt"), dangling));
        AtomicFile::write(dangling, "C\r\n");
        QCOMPARE(readBytes(file(QStringLiteral("later.txt"))), QByteArray("C\r\n"));
    }

    // Nothing but a regular file is ever opened: the rest fails at once and is left alone.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("fifo");
        QTest::newRow("folder") << QStringLiteral("folder");
    }

    void onlyRegularFiles()
    {
        QFETCH(QString, kind);
        const QString path = file(QStringLiteral("text.txt"));
        // Opening a FIFO for reading normally waits for a writer; the test expects an error
        // instead, hence the clock below.
        if (kind == QStringLiteral("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(path));

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(errorNumber([&] { AtomicFile::read(path); }),
                 int(SunveilError::PathFileAccessError));
        QCOMPARE(errorNumber([&] { AtomicFile::write(path, "A\r\n"); }),
                 int(SunveilError::PathFileAccessError));
        QVERIFY(clock.elapsed() < 60000); // it returned instead of waiting for a writer
        // The path is left as it was: still a FIFO, which FileSystem reports as Other, or still a
        // folder.
        QCOMPARE(FileSystem::typeOf(path), kind == QStringLiteral("fifo")
                                               ? FileSystem::Type::Other
                                               : FileSystem::Type::Folder);
    }

    void permissionIsError70()
    {
        // The superuser ignores mode bits, so the read would succeed and the check would mean
        // nothing.
        if (::geteuid() == 0)
            QSKIP("the superuser reads every file");
        const QString path = file(QStringLiteral("text.txt"));
        writeBytes(path, "A\r\n");
        // Owner may write but not read, so read fails with PermissionDenied.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QCOMPARE(errorNumber([&] { AtomicFile::read(path); }), int(SunveilError::PermissionDenied));
    }

    void namesThatAreNotText()
    {
        // A lone 0xE9 byte is not valid UTF-8, so the folder name cannot be plain text.
        const QByteArray raw = QFile::encodeName(m_dir->path()) + "/caf\xE9";
        QCOMPARE(::mkdir(raw.constData(), 0700), 0);
        const QStringList names = FileSystem::folderNames(m_dir->path());
        QCOMPARE(names.size(), 1);
        const QString name = names.first();
        QVERIFY(FileSystem::holdsRawBytes(name));
        // The shown name swaps the bad byte for U+FFFD, while encodeName gives back the exact
        // bytes on disk.
        QCOMPARE(FileSystem::displayName(name), QString::fromUtf8("caf\uFFFD"));
        QCOMPARE(FileSystem::encodeName(m_dir->path() + u'/' + name), raw);

        // Such a folder can be used like any other.
        const QString inside = m_dir->path() + u'/' + name + QStringLiteral("/text.txt");
        AtomicFile::write(inside, "A\r\n");
        QCOMPARE(AtomicFile::read(inside), QByteArray("A\r\n"));
        QCOMPARE(FileSystem::fileNames(m_dir->path() + u'/' + name),
                 QStringList{QStringLiteral("text.txt")});
        QVERIFY(FileSystem::removeFile(inside));
        QVERIFY(FileSystem::removeFolder(m_dir->path() + u'/' + name));
        QVERIFY(FileSystem::folderNames(m_dir->path()).isEmpty());
    }
#endif

    void removesOnlyItsOwnStaleTemporaries()
    {
        // Sixty seconds old is before start (30 seconds ago, below), so backdated files count as
        // made before the run.
        const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
        const QStringList stale = {QStringLiteral(".text.txt.sunveil-Ab12Cd"),
                                   QStringLiteral(".Settings.ini.sunveil-xyzXYZ")};
        const QStringList kept = {
            QStringLiteral("text.txt.backup"),          // a user's own file
            QStringLiteral(".text.txt.sunveil-short"),  // not the pattern
            QStringLiteral(".text.txt.sunveil-Zz99Zz"), // made after the start
            QStringLiteral("text.txt")};
        for (const QString &name : stale + kept)
            writeBytes(file(name), "x");
        // The backup and the short name are backdated too, so they must be kept on their names
        // alone; Zz99Zz keeps the current time and is kept for its age.
        for (const QString &name : stale + kept.mid(0, 2))
            setModified(file(name), old);
        QVERIFY(AtomicFile::isTemporaryName(stale.first()));
        QVERIFY(!AtomicFile::isTemporaryName(kept.first()));

        const qint64 start = QDateTime::currentMSecsSinceEpoch() - 30000;
        // Only the two names in stale match the pattern and predate start.
        QCOMPARE(AtomicFile::removeStaleTemporaries(m_dir->path(), start), 2);
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(left, expected);
    }

private:
    QString file(const QString &name) const
    {
        return m_dir->filePath(name);
    }

    static void setModified(const QString &path, const QDateTime &when)
    {
        // setFileTime needs an open file; a failed QVERIFY here returns from this helper only, and
        // the calling test goes on.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Returns the SunveilError number the step throws, or 0 if it returns normally; other
    // exception types pass through.
    static int errorNumber(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const SunveilError &error) {
            return error.number();
        }
        return 0;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
