#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Prompter;

// Reading and replacing the library's text files, and the texts written into them.
namespace LibraryFiles {

// The non-blank lines of the file, in file order. CR LF or a lone CR ends a line; a lone LF is
// part of the line; a last line without an end is a line; lines of spaces are kept. Throws
// SunveilError when the file is missing or cannot be read.
QStringList ReadLibraryLines(const QString &path);

// The same for a file that may not be there yet: a missing file (or a link to nothing) holds no
// lines. Throws SunveilError when the file is there but cannot be read.
QStringList readExistingLines(const QString &path);
// Fails as readExistingLines() would, without reading the file.
void checkExistingReadable(const QString &path);
// The first line readExistingLines() gives, found without taking the others apart; nothing when
// the file is missing or holds no line.
std::optional<QString> firstExistingLine(const QString &path);

// Replaces the file with the text and a line end. The old file stays whole until the new one is
// complete; a failure shows the save's error box and gives false. A file that is a link leading
// out of the library (below libraryRoot) is left as it is, with a box that says so.
bool ReplaceLibraryFile(Prompter &prompter, const QString &text, const QString &path,
                        const QString &libraryRoot);

// Each message followed by CR LF, first to last.
QString messageTextInListOrder(const QStringList &messages);
// The same with the last message first.
QString messageTextInReverseListOrder(const QStringList &messages);

struct TickEntry
{
    QString name;
    bool ticked = false;

    bool operator==(const TickEntry &) const = default;
};
// CR LF and the name, for each ticked category in list order. A CR in a name (which would end
// its line) is written as "/", which no folder name can hold.
QString tickText(const QList<TickEntry> &categories);
// The category names of a tick file's lines.
QStringList tickNames(const QStringList &lines);

} // namespace LibraryFiles
