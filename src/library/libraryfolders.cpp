/*
 * Lists, makes and removes the category folders under a kind folder, and checks where symbolic
 * links lead. Listing drops leftovers by name. The list-order variant sorts by the names shown but
 * returns the folder names as they are, so callers can still build paths from them. Removal and
 * the cleanup of temporaries go on past a listing that fails, while listCategories lets that error
 * through to its caller.
 */
#include "libraryfolders.h"

#include "librarypaths.h"
#include "sortedlist.h"

#include "platform/atomicfile.h"
#include "platform/filesystem.h"
#include "platform/sunveilerror.h"

namespace LibraryFolders {

namespace {

bool isHidden(const QString &name)
{
    // An empty name is not hidden, since it has no first character to test.
    return name.startsWith(u'.');
}

} // namespace

bool isLeftover(const QString &name)
{
    // For example "~$Plan.docx", "old.TMP" and "a.sync-conflict-1.txt" are leftovers, while
    // "Plan.docx" is not.
    return isHidden(name) || name.startsWith(QStringLiteral("~$")) ||
           name.endsWith(QStringLiteral(".tmp"), Qt::CaseInsensitive) ||
           name.contains(QStringLiteral(".sync-conflict-"), Qt::CaseInsensitive);
}

QStringList listCategories(const QString &kindFolder)
{
    // A missing path or a plain file gives no categories rather than an error.
    if (FileSystem::typeOf(kindFolder) != FileSystem::Type::Folder)
        return {};
    QStringList names = FileSystem::folderNames(kindFolder);
    names.removeIf(isLeftover);
    return names;
}

QStringList listCategoriesInListOrder(const QString &kindFolder)
{
    const QStringList names = listCategories(kindFolder);
    QStringList shown;
    shown.reserve(names.size());
    for (const QString &name : names)
        shown.append(FileSystem::displayName(name));
    // Sorted once, by one collator.
    QStringList ordered;
    ordered.reserve(names.size());
    // Positions map back to the folder names: for folder names ["b", "A"], the order [1, 0] gives
    // ["A", "b"].
    for (const qsizetype i : SortedList::order(shown))
        ordered.append(names.at(i));
    return ordered;
}

bool createFolderWithParents(const QString &path)
{
    // Any existing path is refused, whatever its type. A symbolic link is refused too, even one
    // whose type reads as missing.
    if (FileSystem::typeOf(path) != FileSystem::Type::Missing || FileSystem::isSymLink(path))
        return false;
    return FileSystem::makeFolders(path);
}

void removeCategoryFolder(const QString &path)
{
    // A link is removed as a file, so the folder it points to is never entered.
    if (FileSystem::isSymLink(path)) {
        FileSystem::removeFile(path);
        return;
    }
    if (FileSystem::typeOf(path) != FileSystem::Type::Folder)
        return;
    QStringList files;
    // When listing fails, files stays empty and only the removal of the folder is still tried.
    try {
        files = FileSystem::fileNames(path);
    } catch (const SunveilError &) {
    }
    for (const QString &name : std::as_const(files)) {
        // Hidden files stay unless they are atomic-save temporaries, so a folder holding other
        // hidden files is not emptied of them.
        if (!isHidden(name) || AtomicFile::isTemporaryName(name))
            FileSystem::removeFile(path + u'/' + name);
    }
    FileSystem::removeFolder(path);
}

std::optional<QString> linkLeavingLibrary(const QString &path, const QString &libraryRoot)
{
    if (!FileSystem::isSymLink(path))
        return std::nullopt;
    const QString target = FileSystem::resolveLinks(path);
    // When resolving gives nothing, the link path itself is returned, so the caller still gets a
    // place to name.
    if (target.isEmpty())
        return path; // a loop of links leads nowhere
    const QString root = FileSystem::canonicalPath(libraryRoot);
    const QString resolved = FileSystem::canonicalPath(target);
    // The root gets a trailing "/" so that a sibling folder does not pass as inside it:
    // "/docs/Lib" must not accept "/docs/Library/x". If either canonical path is empty, the link
    // counts as leaving.
    if (root.isEmpty() || resolved.isEmpty() ||
        !resolved.startsWith(root.endsWith(u'/') ? root : root + u'/'))
        return target;
    return std::nullopt;
}

void removeStaleTemporaries(const QString &documents, qint64 before)
{
    for (const MessageKind kind : AllMessageKinds) {
        const QString kindFolder = LibraryPaths::kindFolder(documents, kind);
        if (FileSystem::typeOf(kindFolder) != FileSystem::Type::Folder)
            continue;
        // The kind folder's own temporaries are cleared even when its categories cannot be listed.
        AtomicFile::removeStaleTemporaries(kindFolder, before);
        QStringList categories;
        try {
            categories = listCategories(kindFolder);
        } catch (const SunveilError &) {
            continue;
        }
        for (const QString &category : std::as_const(categories))
            AtomicFile::removeStaleTemporaries(kindFolder + category, before);
    }
}

} // namespace LibraryFolders
