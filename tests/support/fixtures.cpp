/*
 * Builds test contexts and small on-disk trees, and reads and writes raw file bytes for tests.
 * makeCategory writes its message file through writeBytes, which creates any missing parent
 * folders before writing. readBytes returns a marker instead of failing, so a test comparing bytes
 * sees a plain mismatch for an absent file.
 */
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <filesystem>

namespace Fixtures {

AppContext context(Prompter &prompter, const QString &folder, int secondMs)
{
    AppContext context;
    context.prompter = &prompter;
    context.secondMs = secondMs;
    // With an empty folder every path field stays as AppContext default-constructs it; only the
    // prompter and the second length are set.
    if (folder.isEmpty())
        return context;
    context.documentsFolder = folder;
    context.programFolder = folder;
    context.startupFolder = folder + QStringLiteral("/Startup");
    context.settingsFile = folder + QStringLiteral("/Settings.ini");
    context.programFile = folder + QStringLiteral("/sunveil");
    return context;
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY2 fails the running test and returns from this function when the file cannot be
    // opened, naming the path in the message.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

bool makeSymbolicLink(const QString &target, const QString &link)
{
    std::error_code error;
    const std::filesystem::path from = target.toStdU16String();
    const std::filesystem::path to = link.toStdU16String();
    // The kind of link follows the target as it exists at this moment; a target that does not
    // exist gets a file link.
    if (QFileInfo(target).isDir())
        std::filesystem::create_directory_symlink(from, to, error);
    else
        std::filesystem::create_symlink(from, to, error);
    return !error;
}

QString makeCategory(const QString &documents, const QString &kindFolder, const QString &name,
                     const QStringList &lines)
{
    const QString folder = documents + QStringLiteral("/Sunveil/") + kindFolder + u'/' + name;
    QDir().mkpath(folder);
    if (!lines.isEmpty()) {
        QByteArray bytes;
        for (const QString &line : lines)
            bytes += line.toUtf8() + "\r\n";
        writeBytes(folder + QStringLiteral("/text.txt"), bytes);
    }
    return folder;
}

} // namespace Fixtures
