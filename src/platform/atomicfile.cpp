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
#include <QFile>
#include <QSaveFile>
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

QByteArray read(const QString &path)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Folder)
        throw SunveilError(SunveilError::PathFileAccessError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SunveilError::forFile(path, SunveilError::Access::Read, file.error());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SunveilError::forFile(path, SunveilError::Access::Read, file.error());
    return bytes;
}

QByteArray readStart(const QString &path, qsizetype limit)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Folder)
        throw SunveilError(SunveilError::PathFileAccessError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SunveilError::forFile(path, SunveilError::Access::Read, file.error());
    QByteArray bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError)
        throw SunveilError::forFile(path, SunveilError::Access::Read, file.error());
    return bytes;
}

void checkReadable(const QString &path)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Folder)
        throw SunveilError(SunveilError::PathFileAccessError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SunveilError::forFile(path, SunveilError::Access::Read, file.error());
}

void write(const QString &path, const QByteArray &bytes)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::File) {
        QFile current(path);
        if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() &&
            current.readAll() == bytes)
            return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SunveilError::forFile(path, SunveilError::Access::Write, file.error());
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.size() == bytes.size();
    if (!written || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        throw SunveilError::forFile(path, SunveilError::Access::Write, error);
    }
    if (!file.commit())
        throw SunveilError::forFile(path, SunveilError::Access::Write, file.error());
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
