/*
 * Resolves a numbered special folder to a path with forward slashes: on Windows from the shell's
 * known-folder lookup, elsewhere from Qt's standard locations. An unknown number gives an empty
 * string.
 */
#include "specialfolder.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <shlobj.h>
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The shell's own answer, as Explorer shows the folder (redirected or not).
QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString folder;
    // On failure the result stays empty. The buffer is freed whether or not the call succeeded,
    // and freeing the null it starts as does nothing.
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    ::CoTaskMemFree(path);
    return folder;
}
#endif

} // namespace

QString GetSpecialFolder(const QObject *window, int folderNumber)
{
    // The window plays no part in the answer on either platform.
    Q_UNUSED(window)
    switch (folderNumber) {
    case DocumentsFolder:
#ifdef Q_OS_WIN
        return knownFolder(FOLDERID_Documents);
#else
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#endif
    case StartupFolder: {
#ifdef Q_OS_WIN
        return knownFolder(FOLDERID_Startup);
#else
        // $XDG_CONFIG_HOME/autostart, ~/.config/autostart when the variable is unset.
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        // An empty config location gives an empty result rather than "/autostart", which would be
        // a path at the root.
        return config.isEmpty() ? QString() : config + QStringLiteral("/autostart");
#endif
    }
    // Callers treat the empty string as no folder; StartupEntry::write throws PathNotFound for it.
    default:
        return QString();
    }
}
