#include "atomicfile.h"

#include "filesystem.h"
#include "sunveilerror.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDir>

#include <windows.h>
#endif

namespace AtomicFile {

namespace {

// ".<name>.sunveil-XXXXXX": hidden, so no list of the program ever shows it, and plainly ours.
const QString TemporaryMarker = QStringLiteral(".sunveil-");

QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : path.left(qMax<qsizetype>(slash, 1));
}

QString nameOf(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString randomSuffix()
{
    static const char16_t alphabet[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QChar(alphabet[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

#ifdef Q_OS_UNIX

// The error of a failed open: a missing folder is "Path not found", a missing file "File not
// found", everything else as the system says.
SunveilError openError(const QString &path, int error, bool forWriting)
{
    if (error == ENOENT) {
        if (forWriting || FileSystem::typeOf(folderOf(path)) != FileSystem::Type::Folder)
            return SunveilError(SunveilError::PathNotFound);
        return SunveilError(SunveilError::FileNotFound);
    }
    return SunveilError(SunveilError::numberForErrno(error));
}

SunveilError writeError(int error)
{
    // A file-size limit is as full as a full disk.
    return SunveilError(error == EFBIG ? SunveilError::DiskFull
                                       : SunveilError::numberForErrno(error));
}

class Descriptor final
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    // Closes now and gives the error of the close, 0 when none.
    int close()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

QByteArray readDescriptor(int fd, const struct stat &info, qsizetype limit)
{
    QByteArray bytes;
    bytes.reserve(std::min(qsizetype(info.st_size), limit));
    char buffer[65536];
    while (bytes.size() < limit) {
        const ssize_t got =
            ::read(fd, buffer, size_t(std::min<qsizetype>(sizeof buffer, limit - bytes.size())));
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw SunveilError(SunveilError::numberForErrno(errno));
        }
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

// Opens a regular file for reading without ever waiting on it, with its details.
int openRegular(const QString &path, struct stat *info)
{
    const int fd = ::open(FileSystem::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw openError(path, errno, false);
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        throw SunveilError(SunveilError::PathFileAccessError);
    }
    return fd;
}

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throw writeError(errno);
        }
        done += qsizetype(put);
    }
}

#endif

} // namespace

bool isTemporaryName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.sunveil-[A-Za-z0-9]{6}$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(name).hasMatch();
}

#ifdef Q_OS_UNIX

QByteArray read(const QString &path)
{
    struct stat info
    {};
    const Descriptor fd(openRegular(path, &info));
    return readDescriptor(fd.get(), info, std::numeric_limits<qsizetype>::max());
}

QByteArray readStart(const QString &path, qsizetype limit)
{
    struct stat info
    {};
    const Descriptor fd(openRegular(path, &info));
    return readDescriptor(fd.get(), info, limit);
}

void checkReadable(const QString &path)
{
    struct stat info
    {};
    const Descriptor fd(openRegular(path, &info));
}

void write(const QString &path, const QByteArray &bytes)
{
    const QString target = FileSystem::resolveLinks(path);
    if (target.isEmpty())
        throw SunveilError(SunveilError::PathFileAccessError); // a loop of links
    const FileSystem::Type type = FileSystem::typeOf(target);
    if (type == FileSystem::Type::Folder || type == FileSystem::Type::Other)
        throw SunveilError(SunveilError::PathFileAccessError);

    mode_t mode = 0666; // lessened by the user's file-creation mask
    if (type == FileSystem::Type::File) {
        try {
            struct stat info
            {};
            const Descriptor fd(openRegular(target, &info));
            mode = info.st_mode & 07777;
            // Nothing to do when the file says exactly this already.
            if (qint64(info.st_size) == bytes.size() &&
                readDescriptor(fd.get(), info, bytes.size() + 1) == bytes)
                return;
        } catch (const SunveilError &) {
            // An unreadable file is still replaced when its folder allows it.
        }
    }

    const QString folder = folderOf(target);
    QString temporary;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temporary =
            folder + QStringLiteral("/.") + nameOf(target) + TemporaryMarker + randomSuffix();
        raw = ::open(FileSystem::encodeName(temporary).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (raw < 0 && errno != EEXIST)
            throw openError(temporary, errno, true);
    }
    if (raw < 0)
        throw SunveilError(SunveilError::PathFileAccessError);

    Descriptor fd(raw);
    try {
        if (type == FileSystem::Type::File && ::fchmod(fd.get(), mode) != 0)
            throw writeError(errno);
        writeAll(fd.get(), bytes);
        // The bytes are on the disk before the name points at them.
        if (::fdatasync(fd.get()) != 0)
            throw writeError(errno);
        if (const int error = fd.close())
            throw writeError(error);
        if (::rename(FileSystem::encodeName(temporary).constData(),
                     FileSystem::encodeName(target).constData()) != 0)
            throw writeError(errno);
    } catch (const SunveilError &) {
        FileSystem::removeFile(temporary);
        throw;
    }
}

#else // Windows

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

SunveilError systemError(DWORD code)
{
    return SunveilError(SunveilError::numberForWindowsError(code));
}

// The error of a failed open: a missing folder is "Path not found", a missing file "File not
// found", everything else as the system says.
SunveilError openError(const QString &path, DWORD code, bool forWriting)
{
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
        if (forWriting || FileSystem::typeOf(folderOf(path)) != FileSystem::Type::Folder)
            return SunveilError(SunveilError::PathNotFound);
        return SunveilError(SunveilError::FileNotFound);
    }
    return systemError(code);
}

class Handle final
{
public:
    explicit Handle(HANDLE handle)
        : m_handle(handle)
    {}
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    HANDLE get() const { return m_handle; }
    // Closes now and gives the error of the close, 0 when none.
    DWORD close()
    {
        const BOOL closed = ::CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
        return closed ? 0 : ::GetLastError();
    }

private:
    HANDLE m_handle;
};

// Opens a regular file for reading, with its size; other programs may go on reading, writing,
// renaming or removing it meanwhile, as they may on the other systems.
HANDLE openRegular(const QString &path, qint64 *size)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Folder)
        throw SunveilError(SunveilError::PathFileAccessError);
    const HANDLE handle = ::CreateFileW(nativePath(path).c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw openError(path, ::GetLastError(), false);
    LARGE_INTEGER length{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &length)) {
        ::CloseHandle(handle);
        throw SunveilError(SunveilError::PathFileAccessError);
    }
    *size = length.QuadPart;
    return handle;
}

QByteArray readHandle(HANDLE handle, qint64 size, qsizetype limit)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(size, limit)));
    char buffer[65536];
    while (bytes.size() < limit) {
        DWORD got = 0;
        const DWORD wanted = DWORD(std::min<qsizetype>(sizeof buffer, limit - bytes.size()));
        if (!::ReadFile(handle, buffer, wanted, &got, nullptr))
            throw systemError(::GetLastError());
        if (got == 0)
            return bytes;
        bytes.append(buffer, qsizetype(got));
    }
    return bytes;
}

void writeAll(HANDLE handle, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD put = 0;
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 30));
        if (!::WriteFile(handle, bytes.constData() + done, chunk, &put, nullptr))
            throw systemError(::GetLastError());
        done += qsizetype(put);
    }
}

// Puts the written temporary file in the target's place. An existing file is replaced with
// ReplaceFileW, which keeps what the system knows of it (attributes, security, creation time);
// where that cannot be done (a file system without it) the temporary file is moved over it, and
// the move is on the disk before it returns.
void putInPlace(const QString &temporary, const QString &target, bool targetExists)
{
    const std::wstring from = nativePath(temporary);
    const std::wstring to = nativePath(target);
    if (targetExists && ::ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
        return;
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw systemError(::GetLastError());
}

} // namespace

QByteArray read(const QString &path)
{
    qint64 size = 0;
    const Handle file(openRegular(path, &size));
    return readHandle(file.get(), size, std::numeric_limits<qsizetype>::max());
}

QByteArray readStart(const QString &path, qsizetype limit)
{
    qint64 size = 0;
    const Handle file(openRegular(path, &size));
    return readHandle(file.get(), size, limit);
}

void checkReadable(const QString &path)
{
    qint64 size = 0;
    const Handle file(openRegular(path, &size));
}

void write(const QString &path, const QByteArray &bytes)
{
    const QString target = FileSystem::resolveLinks(path);
    if (target.isEmpty())
        throw SunveilError(SunveilError::PathFileAccessError);
    const FileSystem::Type type = FileSystem::typeOf(target);
    if (type == FileSystem::Type::Folder || type == FileSystem::Type::Other)
        throw SunveilError(SunveilError::PathFileAccessError);

    if (type == FileSystem::Type::File) {
        try {
            qint64 size = 0;
            const Handle current(openRegular(target, &size));
            // Nothing to do when the file says exactly this already.
            if (size == bytes.size() && readHandle(current.get(), size, bytes.size() + 1) == bytes)
                return;
        } catch (const SunveilError &) {
            // An unreadable file is still replaced when its folder allows it.
        }
    }

    const QString folder = folderOf(target);
    QString temporary;
    HANDLE raw = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && raw == INVALID_HANDLE_VALUE; ++attempt) {
        temporary =
            folder + QStringLiteral("/.") + nameOf(target) + TemporaryMarker + randomSuffix();
        raw = ::CreateFileW(nativePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = raw == INVALID_HANDLE_VALUE ? ::GetLastError() : 0;
        if (raw == INVALID_HANDLE_VALUE && error != ERROR_FILE_EXISTS)
            throw openError(temporary, error, true);
    }
    if (raw == INVALID_HANDLE_VALUE)
        throw SunveilError(SunveilError::PathFileAccessError);

    Handle file(raw);
    try {
        writeAll(file.get(), bytes);
        // The bytes are on the disk before the name points at them.
        if (!::FlushFileBuffers(file.get()))
            throw systemError(::GetLastError());
        if (const DWORD error = file.close())
            throw systemError(error);
        putInPlace(temporary, target, type == FileSystem::Type::File);
    } catch (const SunveilError &) {
        if (file.get() != INVALID_HANDLE_VALUE)
            file.close();
        FileSystem::removeFile(temporary);
        throw;
    }
}

#endif

int removeStaleTemporaries(const QString &folder, qint64 before)
{
    int removed = 0;
    QStringList names;
    try {
        names = FileSystem::fileNames(folder);
    } catch (const SunveilError &) {
        return 0;
    }
    for (const QString &name : std::as_const(names)) {
        const QString path = folder + u'/' + name;
        if (!isTemporaryName(name) || FileSystem::isSymLink(path) ||
            FileSystem::typeOf(path) != FileSystem::Type::File)
            continue;
        const qint64 modified = FileSystem::modifiedMsecsSinceEpoch(path);
        if (modified >= 0 && modified < before && FileSystem::removeFile(path))
            ++removed;
    }
    return removed;
}

} // namespace AtomicFile
