#pragma once

#include <QString>

#include <optional>

// Windows shortcuts (.lnk files), read and written through the shell's own interfaces, so that
// Explorer and the Startup folder open them as shortcuts they made themselves.
namespace ShortcutFile {

struct Shortcut
{
    QString target;
    QString workingFolder;
    QString iconFile; // the picture is the file's first icon

    bool operator==(const Shortcut &) const = default;
};

// What the shortcut holds, paths with '/' separators; nothing when it cannot be read as one.
std::optional<Shortcut> read(const QString &linkPath);

// Writes the shortcut, replacing what stands at the path; false when the shell could not.
bool write(const QString &linkPath, const Shortcut &shortcut);

} // namespace ShortcutFile
