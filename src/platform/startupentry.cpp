/*
 * Writes and removes the login entry in a given startup folder, at the one name path() gives, so
 * write and remove meet the same file. On Windows, write stores a shortcut unless an equal one is
 * already there. Elsewhere it composes a desktop entry whose Exec value comes from execValue and
 * whose other values go through stringValue, and hands the UTF-8 bytes to AtomicFile. Every
 * failure is thrown as a SunveilError.
 */
#include "startupentry.h"

#include "atomicfile.h"
#include "buildinfo.h"
#include "filesystem.h"
#include "sunveilerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "shortcutfile.h"
#endif

namespace StartupEntry {

QString path(const QString &startupFolder)
{
#ifdef Q_OS_WIN
    return startupFolder + QStringLiteral("/Shortcut to Sunveil.lnk");
#else
    return startupFolder + QStringLiteral("/Shortcut to Sunveil.desktop");
#endif
}

QString execValue(const QString &programPath)
{
    // Quoting of the command line, then escaping of the entry's string value.
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    // An empty path still needs quotes, since "" is the only way to write an empty argument.
    bool needsQuotes = programPath.isEmpty();
    for (const QChar c : programPath)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString argument;
    for (const QChar c : programPath) {
        // Inside double quotes these four keep a special meaning, so each gets a backslash. For
        // example, /opt/a$b becomes "/opt/a\$b", since $ is reserved.
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            argument += u'\\';
        argument += c;
    }
    if (needsQuotes)
        argument = u'"' + argument + u'"';
    QString value;
    // Percent signs are doubled after quoting, so the launcher reads none as a field code. For
    // example, /x/100% becomes /x/100%%.
    for (const QChar c : std::as_const(argument)) {
        if (c == u'%')
            value += QStringLiteral("%%");
        else
            value += c;
    }
    // The string-value escaping runs last, so a backslash added by quoting is doubled again: \$ is
    // stored as \\$.
    return stringValue(value);
}

QString stringValue(const QString &text)
{
    QString value;
    // All other characters, non-ASCII ones included, pass unchanged, since the entry is written as
    // UTF-8.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            value += QStringLiteral("\\\\");
            break;
        case u'\n':
            value += QStringLiteral("\\n");
            break;
        case u'\t':
            value += QStringLiteral("\\t");
            break;
        case u'\r':
            value += QStringLiteral("\\r");
            break;
        default:
            value += c;
        }
    }
    return value;
}

void write(const QString &startupFolder, const QString &programPath)
{
    // An empty folder, or one that cannot be created, stops the call before anything is written.
    if (startupFolder.isEmpty() || !QDir().mkpath(startupFolder))
        throw SunveilError(SunveilError::PathNotFound);
    // Other control characters have no escape in a desktop entry: such a path cannot be started
    // from one.
    for (const QChar c : programPath) {
        // Newline, tab and carriage return are let through because stringValue escapes them.
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t' && c != u'\r')
            throw SunveilError(SunveilError::BadFileNameOrNumber);
    }
#ifdef Q_OS_WIN
    // A shortcut that says this already is left as it is.
    const ShortcutFile::Shortcut shortcut{programPath, QFileInfo(programPath).absolutePath(),
                                          programPath};
    // The existing shortcut is read and compared first, so an unchanged entry is not rewritten.
    if (ShortcutFile::read(path(startupFolder)) == shortcut)
        return;
    if (!ShortcutFile::write(path(startupFolder), shortcut))
        throw SunveilError(SunveilError::PathFileAccessError);
#else
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Sunveil\n"
                                         "Comment=Shows your messages while you work\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n")
                              .arg(execValue(programPath));
    // The menu's icon, the program whose absence makes desktops skip the entry, GNOME's switch.
    const QString launcher =
        QStringLiteral("Icon=%1\nTryExec=%2\nX-GNOME-Autostart-enabled=true\n")
            .arg(stringValue(BuildInfo::applicationId.toString()), stringValue(programPath));
    AtomicFile::write(path(startupFolder), (entry + launcher).toUtf8());
#endif
}

void remove(const QString &startupFolder)
{
    const QString entry = path(startupFolder);
    // A symlink that typeOf reports as Missing is still removed rather than skipped.
    if (FileSystem::typeOf(entry) == FileSystem::Type::Missing && !FileSystem::isSymLink(entry))
        return;
    QFile file(entry);
    // The failure is mapped as a write, so a missing file in an existing folder gives the Qt
    // error's own number rather than FileNotFound.
    if (!file.remove())
        throw SunveilError::forFile(entry, SunveilError::Access::Write, file.error());
}

} // namespace StartupEntry
