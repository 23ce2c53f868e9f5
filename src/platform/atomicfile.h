#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes. Both throw SunveilError on failure.
namespace AtomicFile {

// Reads a regular file (a symbolic link is followed). Anything else in its place - a folder, a
// named pipe, a device - fails at once instead of blocking.
QByteArray read(const QString &path);
// The same for no more than the first `limit` bytes of the file.
QByteArray readStart(const QString &path, qsizetype limit);

// Fails as read() would on a file that cannot be read, without reading it.
void checkReadable(const QString &path);

// Replaces the file with the bytes. The bytes go to a temporary file beside the target, which is
// then renamed over it, so a write that fails, or a program killed half-way, leaves the previous
// file as it was. A symbolic link is followed: its target is replaced and the link stays. A file
// that already holds exactly these bytes is not written at all. Anything but a regular file in
// the target's place is left alone and the write fails.
void write(const QString &path, const QByteArray &bytes);

// Whether a file name is one of the temporary files that write() makes.
bool isTemporaryName(const QString &name);

// Removes the temporary files that write() left in the folder when the program was killed
// between making one and renaming it: only files of that pattern last changed before `before`
// (milliseconds since 1970). Gives how many were removed.
int removeStaleTemporaries(const QString &folder, qint64 before);

} // namespace AtomicFile
