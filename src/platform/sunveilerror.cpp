/*
 * Builds the error objects and maps operating-system and Qt error codes onto the numbers of
 * Number. The one-argument constructor takes its text from describe. The two-argument one stores
 * the number and description and keeps a UTF-8 "Error N (description)" text for what(). Codes the
 * mappers do not list become DeviceIoError, and numbers describe does not list get the generic
 * description.
 */
#include "sunveilerror.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

SunveilError::SunveilError(int number)
    : SunveilError(number, describe(number))
{}

// m_what is built once and held by the object, so the pointer what() returns lives as long as the
// error. It reads m_description, which is declared and so initialised before it. For example,
// FileNotFound gives "Error 53 (File not found)".
SunveilError::SunveilError(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(QStringLiteral("Error %1 (%2)").arg(number).arg(m_description).toUtf8())
{}

QString SunveilError::describe(int number)
{
    switch (number) {
    case InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    case BadFileNameOrNumber:
        return QStringLiteral("Bad file name or number");
    case FileNotFound:
        return QStringLiteral("File not found");
    case DeviceIoError:
        return QStringLiteral("Device I/O error");
    case DiskFull:
        return QStringLiteral("Disk full");
    case PermissionDenied:
        return QStringLiteral("Permission denied");
    case PathFileAccessError:
        return QStringLiteral("Path/File access error");
    case PathNotFound:
        return QStringLiteral("Path not found");
    default:
        // Any number outside the enum gets this text.
        return QStringLiteral("Application-defined or object-defined error");
    }
}

int SunveilError::numberForErrno(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    // A busy file exists but cannot be used now, so it counts as permission denied like a refused
    // one.
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
        return PermissionDenied;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return DiskFull;
    case EISDIR:
    // Something in the way, a folder that is not empty, or a rename across devices.
    case EEXIST:
    case ENOTEMPTY:
    case EXDEV:
        return PathFileAccessError;
    case ENAMETOOLONG:
    case EBADF:
        return BadFileNameOrNumber;
    case EINVAL:
        return InvalidProcedureCall;
    default:
        // Anything unlisted, EIO included, is a device I/O error.
        return DeviceIoError;
    }
}

#ifdef Q_OS_WIN
int SunveilError::numberForWindowsError(unsigned long code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
    case ERROR_NETWORK_ACCESS_DENIED:
        return PermissionDenied;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return DiskFull;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_DIR_NOT_EMPTY:
    case ERROR_NOT_SAME_DEVICE:
    case ERROR_DIRECTORY:
    // Failures while replacing one file with another.
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT_2:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
        return PathFileAccessError;
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_HANDLE:
        return BadFileNameOrNumber;
    case ERROR_INVALID_PARAMETER:
        return InvalidProcedureCall;
    default:
        return DeviceIoError;
    }
}
#endif

SunveilError SunveilError::forFile(const QString &path, Access access, QFileDevice::FileError error)
{
    // Qt's error kinds that name the cause decide first; the rest look at the path.
    switch (error) {
    case QFileDevice::ResourceError:
        return SunveilError(DiskFull);
    case QFileDevice::PermissionsError:
        return SunveilError(PermissionDenied);
    case QFileDevice::RenameError:
    case QFileDevice::RemoveError:
    case QFileDevice::CopyError:
        return SunveilError(PathFileAccessError);
    default:
        break;
    }
    // For example, reading /missing/dir/x gives PathNotFound, and reading a missing file in an
    // existing folder gives FileNotFound. Writing it falls through, so an OpenError becomes
    // PermissionDenied.
    const QFileInfo info(path);
    if (!info.exists()) {
        if (!info.absoluteDir().exists())
            return SunveilError(PathNotFound);
        if (access == Access::Read)
            return SunveilError(FileNotFound);
    }
    // A folder where a file was meant.
    if (info.isDir())
        return SunveilError(PathFileAccessError);
    if (error == QFileDevice::OpenError)
        return SunveilError(PermissionDenied);
    // Remaining read and write errors.
    return SunveilError(DeviceIoError);
}
