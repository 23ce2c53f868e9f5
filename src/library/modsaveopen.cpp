/*
 * Appends a line of text to a text file by reading the whole file, adding the encoded text and
 * rewriting it atomically. Each failure is reported in a Critical box and turns into a false
 * result, and nothing is written when the old contents cannot be read.
 */
#include "modsaveopen.h"

#include "platform/atomicfile.h"
#include "platform/filesystem.h"
#include "platform/prompter.h"
#include "platform/sunveilerror.h"
#include "platform/textcodec.h"

namespace {

void tellSaveError(Prompter &prompter, const SunveilError &error)
{
    // The box reads "Error", then the error's number and its description on the next line.
    prompter.tell(Prompter::Icon::Critical, QStringLiteral("Error"),
                  QStringLiteral("Error %1\r\n%2").arg(error.number()).arg(error.description()));
}

} // namespace

namespace ModSaveOpen {

bool TextFileExists(const QString &path)
{
    return FileSystem::typeOf(path) == FileSystem::Type::File;
}

bool saveBytes(Prompter &prompter, const QByteArray &bytes, const QString &path)
{
    try {
        AtomicFile::write(path, bytes);
    } catch (const SunveilError &error) {
        tellSaveError(prompter, error);
        return false;
    }
    // After a write that threw nothing, the result is still checked: the path must now be a plain
    // file.
    if (TextFileExists(path))
        return true;
    prompter.tell(Prompter::Icon::Critical, QStringLiteral("Sorry"),
                  QStringLiteral("Unexpectd error occured. File could not be saved"));
    return false;
}

bool SaveTextFile(Prompter &prompter, const QString &text, const QString &path)
{
    QByteArray bytes;
    // A missing file starts from no bytes. Any other path is read first, so its old lines are
    // kept.
    if (FileSystem::typeOf(path) != FileSystem::Type::Missing) {
        try {
            bytes = AtomicFile::read(path);
        } catch (const SunveilError &error) {
            tellSaveError(prompter, error);
            return false;
        }
    }
    // For old bytes "a\r\n" and the text "b", the file becomes "a\r\n" followed by "b\r\n" in
    // TextCodec's encoding.
    return saveBytes(prompter, bytes + TextCodec::encode(text + QStringLiteral("\r\n")), path);
}

} // namespace ModSaveOpen
