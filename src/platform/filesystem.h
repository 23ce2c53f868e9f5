#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files and folders as the program sees them, by path. Every call works on the operating system's
// own names, so a folder whose name is not valid UTF-8 is still listed and can still be opened:
// such a name keeps each byte that is not part of valid UTF-8 as a character of its own (U+DC80 to
// U+DCFF), which turns back into the same byte when the name is used, and shows as a replacement
// character. No call here ever blocks on something that is not a regular file or a folder.
namespace FileSystem {

QString decodeName(const QByteArray &native);
QByteArray encodeName(const QString &path);
// The name as the user sees it: bytes that are not text show as U+FFFD.
QString displayName(const QString &name);
// Whether the name holds bytes that are not text.
bool holdsRawBytes(const QString &name);

// Whether two names in one folder name the same entry: on Windows, letters of either case do.
bool sameName(const QString &a, const QString &b);

enum class Type { Missing, File, Folder, Other };

// What the path names, after following symbolic links; a dangling link is Missing.
Type typeOf(const QString &path);
bool isSymLink(const QString &path);

// The path a symbolic link finally leads to, followed link by link (also when the last one
// dangles), made absolute; the path itself when it is no link. Empty for a loop of links.
QString resolveLinks(const QString &path);

// The path with every symbolic link of its existing part resolved; the missing rest is appended
// as it stands. Empty when nothing of it exists.
QString canonicalPath(const QString &path);

// The names of the entries of a folder that are folders (links to folders included) or files,
// in the order the file system gives them. "." and ".." are left out. Throws SunveilError when the
// folder cannot be read; a missing folder has no entries.
QStringList folderNames(const QString &folder);
QStringList fileNames(const QString &folder);

// Each gives whether it succeeded.
bool removeFile(const QString &path);
bool removeFolder(const QString &path); // an empty folder only
// Makes the folder together with every missing folder above it.
bool makeFolders(const QString &path);

// Milliseconds since 1970 of the last change of the file's content, following links; -1 when
// missing.
qint64 modifiedMsecsSinceEpoch(const QString &path);

} // namespace FileSystem
