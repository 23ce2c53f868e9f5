#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The folders of the message library: listing the categories of a kind, making and removing a
// category folder, keeping writes inside the library. A name starting with "." is hidden and never
// part of the library. Names that are not valid UTF-8 are listed too (see FileSystem).
namespace LibraryFolders {

// Whether a name is what sync tools and editors leave beside the library's own folders and files
// rather than library content: hidden names (".stfolder", ".sync", our own temporary files),
// Office's lock files ("~$..."), temporary files ("*.tmp") and a sync tool's conflict copies
// ("*.sync-conflict-*").
bool isLeftover(const QString &name);

// The names of the sub-folders of the kind folder, in the order the file system gives them;
// leftovers (above) and files are left out. A missing kind folder has no categories. Throws
// SunveilError when the folder exists but cannot be read.
QStringList listCategories(const QString &kindFolder);
// The same names in the order the category lists show them: alphabetical by the name shown,
// without regard to case.
QStringList listCategoriesInListOrder(const QString &kindFolder);

// Makes the folder together with every missing folder above it. False when the path exists
// already or cannot be made.
bool createFolderWithParents(const QString &path);

// Removes a category folder: its visible files, then the folder itself if that left it empty. A
// folder that is a symbolic link loses the link only, never what it points to. Every failure is
// ignored.
void removeCategoryFolder(const QString &path);

// When the file is a symbolic link that leads out of the library (or dangles outside it, or loops),
// the place it leads to; nothing for a plain file or a link that stays inside.
std::optional<QString> linkLeavingLibrary(const QString &path, const QString &libraryRoot);

// Removes what a killed program left of its atomic saves in the kind and category folders: the
// temporary files of that pattern older than `before` (milliseconds since 1970).
void removeStaleTemporaries(const QString &documents, qint64 before);

} // namespace LibraryFolders
