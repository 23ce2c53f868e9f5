/*
 * Reads the library's CR-delimited text files as lists of lines, and builds and writes the texts
 * stored in them. Reading goes through AtomicFile and TextCodec and splits on CR or CR LF,
 * dropping empty lines. The "existing" variants first ask FileSystem whether the path is missing.
 * Writing refuses links that lead out of the library; otherwise it encodes the text and hands it
 * to ModSaveOpen::saveBytes. tickText() and tickNames() convert category names between list form
 * and line form.
 */
#include "libraryfiles.h"

#include "libraryfolders.h"
#include "modsaveopen.h"

#include "platform/atomicfile.h"
#include "platform/filesystem.h"
#include "platform/prompter.h"
#include "platform/textcodec.h"

namespace LibraryFiles {

namespace {

QStringList splitLines(const QString &content)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = content.size();
    for (qsizetype i = 0; i < size; ++i) {
        // Only CR ends a line; an LF on its own stays inside the line.
        if (content.at(i) != u'\r')
            continue;
        // Empty lines are dropped: "a\r\r\nb" gives "a" and "b".
        if (i > start)
            lines.append(content.mid(start, i - start));
        // A CR LF pair counts as one line end, so the LF is stepped over.
        if (i + 1 < size && content.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // A last line with no line end after it is still kept.
    if (start < size)
        lines.append(content.mid(start));
    return lines;
}

} // namespace

QStringList ReadLibraryLines(const QString &path)
{
    return splitLines(TextCodec::decode(AtomicFile::read(path)));
}

QStringList readExistingLines(const QString &path)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Missing)
        return {};
    return ReadLibraryLines(path);
}

void checkExistingReadable(const QString &path)
{
    if (FileSystem::typeOf(path) != FileSystem::Type::Missing)
        AtomicFile::checkReadable(path);
}

std::optional<QString> firstExistingLine(const QString &path)
{
    if (FileSystem::typeOf(path) == FileSystem::Type::Missing)
        return std::nullopt;
    // The bytes up to the end of the first line that is not empty, most often in the file's
    // first block. A CR byte is a CR in either encoding, and the bytes before a line end decode to
    // what they do in the whole file.
    constexpr qsizetype Block = 65536;
    QByteArray bytes = AtomicFile::readStart(path, Block);
    constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");
    // A UTF-8 byte order mark is stepped over so that it does not count as line content.
    qsizetype start = bytes.startsWith(ByteOrderMark) ? ByteOrderMark.size() : 0;
    qsizetype end = -1;
    while (start < bytes.size()) {
        // indexOf gives -1 when no CR remains. That differs from start, so the loop stops with end
        // = -1, meaning the rest of the block is one line.
        const qsizetype lineEnd = bytes.indexOf('\r', start);
        // A CR right at start is an empty line. Tracing "\r\n\r\nab\r": both empty lines and their
        // LFs are stepped over, and end stops at the CR after "ab".
        if (lineEnd != start) {
            end = lineEnd;
            break;
        }
        start = lineEnd + 1;
        if (start < bytes.size() && bytes.at(start) == '\n')
            ++start;
    }
    // A read shorter than Block was the whole file, so it can be decoded as it stands.
    if (end < 0 && bytes.size() == Block) {
        // No line ends in the first block: the whole file tells.
        const QStringList all = readExistingLines(path);
        if (all.isEmpty())
            return std::nullopt;
        return all.first();
    }
    const QStringList lines = splitLines(TextCodec::decode(end < 0 ? bytes : bytes.left(end)));
    // A block holding only line ends gives no line.
    if (lines.isEmpty())
        return std::nullopt;
    return lines.first();
}

bool ReplaceLibraryFile(Prompter &prompter, const QString &text, const QString &path,
                        const QString &libraryRoot)
{
    // The link check comes before any write, so nothing is saved when the path leads outside
    // libraryRoot.
    if (const auto target = LibraryFolders::linkLeavingLibrary(path, libraryRoot)) {
        prompter.tell(Prompter::Icon::Critical, QStringLiteral("Sunveil"),
                      QStringLiteral("\"%1\" is a link to \"%2\", outside the message library.\r\n"
                                     "Sunveil writes only inside its library, so the file was "
                                     "left as it is.")
                          .arg(FileSystem::displayName(path), FileSystem::displayName(*target)));
        return false;
    }
    // The text and its final CR LF are encoded together and saved in one call.
    return ModSaveOpen::saveBytes(prompter, TextCodec::encode(text + QStringLiteral("\r\n")), path);
}

QString messageTextInListOrder(const QStringList &messages)
{
    QString text;
    for (const QString &message : messages)
        text += message + QStringLiteral("\r\n");
    return text;
}

QString messageTextInReverseListOrder(const QStringList &messages)
{
    QString text;
    for (auto it = messages.crbegin(); it != messages.crend(); ++it)
        text += *it + QStringLiteral("\r\n");
    return text;
}

QString tickText(const QList<TickEntry> &categories)
{
    QString text;
    for (const TickEntry &category : categories) {
        if (category.ticked)
            text += QStringLiteral("\r\n") + QString(category.name).replace(u'\r', u'/');
    }
    return text;
}

QStringList tickNames(const QStringList &lines)
{
    QStringList names;
    names.reserve(lines.size());
    for (const QString &line : lines)
        names.append(QString(line).replace(u'/', u'\r'));
    return names;
}

} // namespace LibraryFiles
