/*
 * Turns paths into the system's own names and back, and answers what an entry is, where its links
 * lead and what a folder holds; it also makes and removes entries. On Unix names pass through
 * encodeName and decodeName, so a byte that is not valid UTF-8 leaves as a character from U+DC80
 * to U+DCFF and comes back as the same byte; types come from stat, which never opens the entry. On
 * Windows names are UTF-16 already, and a reparse point is opened through a handle to learn where
 * it leads. Listings throw SunveilError; the other calls give failure through their result.
 */
#include "filesystem.h"

#include "sunveilerror.h"
#include "textcodec.h"

#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_UNIX
#include <windows.h>
#endif

#ifdef Q_OS_UNIX
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FileSystem {

namespace {

// A byte that is not part of valid UTF-8 travels as one of these characters.
constexpr char16_t RawByteBase = 0xDC00;

// A character in the raw-byte range that follows a high surrogate is the second half of a real
// surrogate pair, not a byte. Example: a lone byte 0xE9 travels as U+DCE9, which passes both
// tests.
bool isRawByte(QChar c, QChar previous)
{
    return c.unicode() >= RawByteBase + 0x80 && c.unicode() <= RawByteBase + 0xFF &&
           !previous.isHighSurrogate();
}

#ifdef Q_OS_UNIX
// Everything before the last slash: "a/b" gives "a", "/a" gives "/", and a bare name gives ".".
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QStringLiteral(".");
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

QString absolute(const QString &path)
{
    return QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path;
}

constexpr int MaxLinks = 40;

bool statPath(const QString &path, struct stat *info)
{
    return ::stat(encodeName(path).constData(), info) == 0;
}

// A missing folder, or a path that is no folder, gives no names; any other failure to open throws.
// An entry whose stat fails, such as one removed meanwhile or a dangling link, is left out of both
// lists.
QStringList entries(const QString &folder, bool folders)
{
    const QByteArray native = encodeName(folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        throw SunveilError(SunveilError::numberForErrno(errno));
    }
    QStringList names;
    // readdir gives null both at the end and on an error, so errno is cleared first and read
    // afterwards to tell the two apart.
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        const QString decoded = decodeName(name);
        struct stat info
        {};
        // A link counts as what it leads to; the type is asked of the file system, which never
        // opens the entry.
        if (!statPath(folder + u'/' + decoded, &info))
            continue;
        if (folders ? S_ISDIR(info.st_mode) : !S_ISDIR(info.st_mode))
            names.append(decoded);
    }
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw SunveilError(SunveilError::numberForErrno(error));
    return names;
}
#endif

} // namespace

// Valid UTF-8 converts at once. Otherwise the bytes are taken sequence by sequence: where
// TextCodec gives a length of 0, that one byte becomes RawByteBase plus its value, so 0xE9 becomes
// U+DCE9; every other sequence is decoded as UTF-8.
QString decodeName(const QByteArray &native)
{
    if (TextCodec::isUtf8(native))
        return QString::fromUtf8(native);
    QString name;
    qsizetype at = 0;
    while (at < native.size()) {
        const qsizetype length = TextCodec::utf8SequenceLength(native, at);
        if (length == 0) {
            name += QChar(char16_t(RawByteBase + quint8(native[at])));
            ++at;
        } else {
            name += QString::fromUtf8(native.sliced(at, length));
            at += length;
        }
    }
    return name;
}

// start marks the first character not yet written: each run of text before a raw-byte character
// goes out as UTF-8, then that character's own byte, and the run after the last one at the end.
// Example: 'a', U+DCE9, 'b' gives the bytes 'a', 0xE9, 'b'.
QByteArray encodeName(const QString &path)
{
    if (!holdsRawBytes(path))
        return path.toUtf8();
    QByteArray native;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (!isRawByte(path.at(i), i > 0 ? path.at(i - 1) : QChar()))
            continue;
        native += path.sliced(start, i - start).toUtf8();
        native += char(path.at(i).unicode() - RawByteBase);
        start = i + 1;
    }
    native += path.sliced(start).toUtf8();
    return native;
}

bool holdsRawBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isRawByte(name.at(i), i > 0 ? name.at(i - 1) : QChar()))
            return true;
    }
    return false;
}

bool sameName(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

// Characters are judged in the unchanged name, so a replacement already made never alters how the
// next character is judged; the copy keeps the same length.
QString displayName(const QString &name)
{
    if (!holdsRawBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isRawByte(name.at(i), i > 0 ? name.at(i - 1) : QChar()))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

#ifdef Q_OS_UNIX

// stat follows links: a dangling link, or any path stat cannot reach, is Missing; fifos, sockets
// and devices are Other.
Type typeOf(const QString &path)
{
    struct stat info
    {};
    if (!statPath(path, &info))
        return Type::Missing;
    if (S_ISREG(info.st_mode))
        return Type::File;
    if (S_ISDIR(info.st_mode))
        return Type::Folder;
    return Type::Other;
}

bool isSymLink(const QString &path)
{
    struct stat info
    {};
    return ::lstat(encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Each hop looks only at the entry named by the whole path; once that is no link, or does not
// exist, the path reached so far is returned, which is how a dangling last link still resolves. A
// relative target is joined to the link's folder and cleaned: /a/l leading to ../b gives /b. Still
// on a link after MaxLinks hops, the result is empty.
QString resolveLinks(const QString &path)
{
    QString current = absolute(path);
    for (int hop = 0; hop < MaxLinks; ++hop) {
        const QByteArray native = encodeName(current);
        struct stat info
        {};
        if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        // st_size of a link is the length of its target, and 4096 is used when it gives none.
        // readlink adds no terminating zero, so the buffer is cut to the length it returns.
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(native.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return current;
        target.truncate(qsizetype(length));
        const QString next = decodeName(target);
        current =
            QDir::cleanPath(QDir::isAbsolutePath(next) ? next : parentOf(current) + u'/' + next);
    }
    return QString();
}

// Trailing components move into rest while the path names nothing at all, not even a link;
// realpath then resolves the existing part and rest is appended as it stands. Example: with /t a
// link to /p and /t/x missing, /t/x/y gives /p/x/y. A missing entry directly below the root gives
// an empty string.
QString canonicalPath(const QString &path)
{
    QString existing = QDir::cleanPath(absolute(path));
    QString rest;
    while (typeOf(existing) == Type::Missing && !isSymLink(existing)) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return QString();
        rest = existing.sliced(slash) + rest;
        existing = existing.left(slash);
    }
    char *resolved = ::realpath(encodeName(existing).constData(), nullptr);
    if (!resolved)
        return QString();
    const QString canonical = decodeName(QByteArray(resolved));
    ::free(resolved);
    // rest already starts with a slash, so where the existing part resolves to the root, "/" and
    // "/x" give "/x" rather than "//x".
    return canonical == QStringLiteral("/") && !rest.isEmpty() ? rest : canonical + rest;
}

QStringList folderNames(const QString &folder)
{
    return entries(folder, true);
}

QStringList fileNames(const QString &folder)
{
    return entries(folder, false);
}

bool removeFile(const QString &path)
{
    return ::unlink(encodeName(path).constData()) == 0;
}

bool removeFolder(const QString &path)
{
    return ::rmdir(encodeName(path).constData()) == 0;
}

// Missing parents are made first, by recursion up to one that is a folder; at "/" parentOf gives
// the path itself, which ends the recursion. A failed mkdir still counts when a folder is there
// afterwards, as when another process made it in between.
bool makeFolders(const QString &path)
{
    const QString clean = QDir::cleanPath(absolute(path));
    if (typeOf(clean) == Type::Folder)
        return true;
    const QString parent = parentOf(clean);
    if (parent != clean && typeOf(parent) != Type::Folder && !makeFolders(parent))
        return false;
    return ::mkdir(encodeName(clean).constData(), 0777) == 0 || typeOf(clean) == Type::Folder;
}

qint64 modifiedMsecsSinceEpoch(const QString &path)
{
    struct stat info
    {};
    if (!statPath(path, &info))
        return -1;
    // 12 s and 345678901 ns give 12345 ms: the nanoseconds are cut, not rounded.
    return qint64(info.st_mtim.tv_sec) * 1000 + qint64(info.st_mtim.tv_nsec) / 1000000;
}

#else // Windows: names are UTF-16 already and the system never hands back bytes.

// Asked of the system itself: a shortcut (.lnk) is a file like any other here, as it is to
// every program but the shell; only symbolic links and junctions (reparse points) are links.

namespace {

std::wstring native(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// What the entry itself is, without following it.
DWORD attributesOf(const QString &path)
{
    return ::GetFileAttributesW(native(path).c_str());
}

// The details of what a path finally leads to; false when nothing is there.
bool followedDetails(const QString &path, BY_HANDLE_FILE_INFORMATION *details,
                     QString *finalPath = nullptr)
{
    // No access rights are asked, only details. FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened
    // as well as a file, and without FILE_FLAG_OPEN_REPARSE_POINT the open follows links to their
    // end.
    const HANDLE handle = ::CreateFileW(
        native(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    bool ok = ::GetFileInformationByHandle(handle, details);
    if (ok && finalPath) {
        wchar_t buffer[32768];
        const DWORD length =
            ::GetFinalPathNameByHandleW(handle, buffer, 32768, FILE_NAME_NORMALIZED);
        // A length equal to or above the buffer size means the path did not fit, which counts as
        // failure.
        ok = length > 0 && length < 32768;
        if (ok) {
            QString name = QString::fromWCharArray(buffer, int(length));
            // \\?\C:\... and \\?\UNC\server\share\...
            if (name.startsWith(QStringLiteral("\\\\?\\UNC\\")))
                name = QStringLiteral("\\\\") + name.sliced(8);
            else if (name.startsWith(QStringLiteral("\\\\?\\")))
                name = name.sliced(4);
            *finalPath = QDir::fromNativeSeparators(name);
        }
    }
    ::CloseHandle(handle);
    return ok;
}

qint64 msecsSinceEpoch(const FILETIME &time)
{
    // 100-nanosecond steps since 1601.
    const qint64 ticks = (qint64(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    // Dividing by 10000 turns the steps into milliseconds; the subtraction moves the count from
    // its 1601 origin to the 1970 one that modifiedMsecsSinceEpoch gives.
    return ticks / 10000 - Q_INT64_C(11644473600000);
}

QString absolute(const QString &path)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path);
}

} // namespace

// An entry that is no reparse point is judged by its attributes alone, devices being Other. A
// reparse point is opened through followedDetails: when that fails it is Missing, otherwise it is
// only ever Folder or File.
Type typeOf(const QString &path)
{
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Type::Missing;
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return attributes & FILE_ATTRIBUTE_DIRECTORY ? Type::Folder
               : attributes & FILE_ATTRIBUTE_DEVICE ? Type::Other
                                                    : Type::File;
    BY_HANDLE_FILE_INFORMATION details{};
    if (!followedDetails(path, &details))
        return Type::Missing;
    return details.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Type::Folder : Type::File;
}

bool isSymLink(const QString &path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

QString resolveLinks(const QString &path)
{
    const QString current = absolute(path);
    if (!isSymLink(current))
        return current;
    BY_HANDLE_FILE_INFORMATION details{};
    QString target;
    // A link that leads nowhere stays as it is.
    return followedDetails(current, &details, &target) ? target : current;
}

// Components are stripped while the system finds no entry at all; a dangling link is still an
// entry, so stripping stops there, and followedDetails, failing on it, makes the result empty.
QString canonicalPath(const QString &path)
{
    QString existing = absolute(path);
    QString rest;
    while (attributesOf(existing) == INVALID_FILE_ATTRIBUTES) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (slash <= 0)
            return QString();
        rest = existing.sliced(slash) + rest;
        existing = existing.left(slash);
    }
    BY_HANDLE_FILE_INFORMATION details{};
    QString canonical;
    if (!followedDetails(existing, &details, &canonical))
        return QString();
    return canonical + rest;
}

namespace {

// The entries as the system lists them, with their names exactly as stored. A link (a reparse
// point) counts as what it leads to.
QStringList entries(const QString &folder, bool folders)
{
    WIN32_FIND_DATAW found{};
    const std::wstring pattern =
        QDir::toNativeSeparators(folder + QStringLiteral("/*")).toStdWString();
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
            error == ERROR_DIRECTORY)
            return {};
        throw SunveilError(SunveilError::numberForWindowsError(error));
    }
    QStringList names;
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        // In a do-while, continue goes on to the loop condition, so FindNextFileW still moves past
        // a skipped entry.
        if (name == u"." || name == u"..")
            continue;
        bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
            const Type type = typeOf(folder + u'/' + name);
            if (type == Type::Missing)
                continue;
            isFolder = type == Type::Folder;
        }
        if (isFolder == folders)
            names.append(name);
    } while (::FindNextFileW(search, &found));
    // ERROR_NO_MORE_FILES is the normal end of a listing; any other error throws once the search
    // is closed.
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES)
        throw SunveilError(SunveilError::numberForWindowsError(error));
    return names;
}

} // namespace

QStringList folderNames(const QString &folder)
{
    return entries(folder, true);
}

QStringList fileNames(const QString &folder)
{
    return entries(folder, false);
}

bool removeFile(const QString &path)
{
    return ::DeleteFileW(native(path).c_str());
}

bool removeFolder(const QString &path)
{
    return ::RemoveDirectoryW(native(path).c_str());
}

bool makeFolders(const QString &path)
{
    return QDir().mkpath(path);
}

qint64 modifiedMsecsSinceEpoch(const QString &path)
{
    BY_HANDLE_FILE_INFORMATION details{};
    if (!followedDetails(path, &details))
        return -1;
    return msecsSinceEpoch(details.ftLastWriteTime);
}

#endif

} // namespace FileSystem
