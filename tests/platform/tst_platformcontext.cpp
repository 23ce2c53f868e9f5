#include "fixtures.h"
#include "platform/platformcontext.h"
#include "platform/specialfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where Settings.ini goes: an installed copy keeps it in the user's configuration folder, a
// portable copy beside itself.
class TestPlatformContext final : public QObject
{
    Q_OBJECT

private slots:
    void settingsPlace_data()
    {
        QTest::addColumn<QString>("programFolder"); // under a temporary folder; empty: none
        QTest::addColumn<QStringList>("files");     // made there first
        QTest::addColumn<bool>("besideProgram");

        QTest::newRow("installed") << u"usr/bin"_s << QStringList{} << false;
        // Even when someone put a Settings.ini into the installed folder.
        QTest::newRow("installed, Settings.ini there")
            << u"usr/bin"_s << QStringList{u"usr/bin/Settings.ini"_s} << false;
        // A package made from a build configured for another prefix.
        QTest::newRow("installed elsewhere")
            << u"opt/bin"_s << QStringList{u"opt/share/sunveil/Help/index.html"_s} << false;
        QTest::newRow("build tree")
            << u"build/bin"_s << QStringList{u"build/bin/Help/index.html"_s} << true;
        QTest::newRow("portable folder with its settings")
            << u"stick/Sunveil"_s << QStringList{u"stick/Sunveil/Settings.ini"_s} << true;
        QTest::newRow("portable folder without settings")
            << u"stick/Sunveil"_s << QStringList{} << true;
        // A bin folder whose data folder holds no Help pages is not an installed tree.
        QTest::newRow("bin folder of no installed tree")
            << u"home/bin"_s << QStringList{u"home/share/sunveil/notes.txt"_s} << true;
        // A folder that cannot hold the file.
        QTest::newRow("folder not there") << QString() << QStringList{} << false;
    }

    void settingsPlace()
    {
        QFETCH(QString, programFolder);
        QFETCH(QStringList, files);
        QFETCH(bool, besideProgram);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const InstallPlace installed{dir.filePath(u"usr/bin"_s), u"../share/sunveil"_s};
        const QString config = dir.filePath(u"home/.config/Sunveil"_s);
        const QString folder = dir.filePath(programFolder.isEmpty() ? u"gone"_s : programFolder);
        if (!programFolder.isEmpty())
            QVERIFY(QDir().mkpath(folder));
        QVERIFY(QDir().mkpath(installed.binFolder));
        for (const QString &file : files)
            Fixtures::writeBytes(dir.filePath(file), "[Settings]\r\n");

        const QString path = settingsFilePath(folder, installed, config);
        QCOMPARE(path, (besideProgram ? folder : config) + u"/Settings.ini"_s);
        QVERIFY(QFileInfo(path).absoluteDir().exists()); // the configuration folder is made
    }

    // The library's root and the folder of programs started at login, as the desktop names them.
    void specialFolders()
    {
        const QString documents = GetSpecialFolder(nullptr, DocumentsFolder);
        const QString startup = GetSpecialFolder(nullptr, StartupFolder);
#ifdef Q_OS_WIN
        // The shell's known folders (under Wine, inside its prefix).
        QVERIFY2(documents.endsWith(u"/Documents"_s), qPrintable(documents));
        // (Names in either case are the same name; Wine spells it "StartUp".)
        QVERIFY2(startup.endsWith(u"/Start Menu/Programs/Startup"_s, Qt::CaseInsensitive),
                 qPrintable(startup));
        QVERIFY(QDir::isAbsolutePath(documents) && !documents.contains(u'\\'));
#else
        QTemporaryDir config;
        const QByteArray before = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QCOMPARE(GetSpecialFolder(nullptr, StartupFolder), config.path() + u"/autostart"_s);
        qputenv("XDG_CONFIG_HOME", before);
        QVERIFY(!documents.isEmpty() && !startup.isEmpty());
#endif
        QCOMPARE(GetSpecialFolder(nullptr, 0), QString());
    }
};

QTEST_GUILESS_MAIN(TestPlatformContext)
#include "tst_platformcontext.moc"
