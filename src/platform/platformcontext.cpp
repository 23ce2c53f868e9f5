/*
 * Builds the context of a real run: the user's documents and startup folders, the executable's
 * folder and file, and the settings file's path. Where the settings file goes depends on whether
 * isInstalledCopy finds an installed copy. The one-argument overload takes the install place from
 * build information and the configuration folder from Qt's standard paths.
 */
#include "platformcontext.h"

#include "buildinfo.h"
#include "specialfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool sameFolder(const QString &a, const QString &b)
{
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so a missing folder never
    // matches, not even another missing one.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool isInstalledCopy(const QString &programFolder, const InstallPlace &installed)
{
    if (sameFolder(programFolder, installed.binFolder))
        return true;
    const QDir folder(programFolder);
    // A folder with the install's bin name counts only when the Help index sits at dataFromBin
    // below it. A build folder with another name, or one without Help pages, stays portable.
    return folder.dirName() == QFileInfo(installed.binFolder).fileName() &&
           QFileInfo(folder.filePath(installed.dataFromBin + QStringLiteral("/Help/index.html")))
               .isFile();
}

QString settingsFilePath(const QString &programFolder, const InstallPlace &installed,
                         const QString &configFolder)
{
    if (!isInstalledCopy(programFolder, installed)) {
        const QString besideProgram = programFolder + QStringLiteral("/Settings.ini");
        const QFileInfo folder(programFolder);
        const QFileInfo file(besideProgram);
        // The folder must be writable, and so must any Settings.ini already there; otherwise the
        // configuration folder is used.
        if (folder.isDir() && folder.isWritable() && (!file.exists() || file.isWritable()))
            return besideProgram;
    }
    QDir().mkpath(configFolder);
    return configFolder + QStringLiteral("/Settings.ini");
}

QString settingsFilePath(const QString &programFolder)
{
    return settingsFilePath(
        programFolder,
        {BuildInfo::installedBinFolder.toString(), BuildInfo::installedDataFromBin.toString()},
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

AppContext platformContext(Prompter &prompter)
{
    AppContext context;
    context.documentsFolder = GetSpecialFolder(nullptr, DocumentsFolder);
    context.programFolder = QCoreApplication::applicationDirPath();
    context.programFile = QCoreApplication::applicationFilePath();
    context.startupFolder = GetSpecialFolder(nullptr, StartupFolder);
    context.settingsFile = settingsFilePath(context.programFolder);
    context.prompter = &prompter;
    return context;
}
