#pragma once

#include <QDir>
#include <QFontDatabase>
#include <QString>

namespace TestFonts {

// The tests draw with the fonts of Debian's fonts-dejavu-core and fonts-liberation2 packages. On
// Linux fontconfig finds them. Qt's offscreen platform on Windows knows only the fonts in Qt's own
// fonts folder, which this Qt has not: every family there falls back to empty boxes. Where a
// family is missing, its package's files are loaded into the application; under Wine the Linux
// folders are on drive Z:.
inline void loadMissing()
{
#ifdef Q_OS_WIN
    const QString root = QStringLiteral("Z:/usr/share/fonts/truetype");
#else
    const QString root = QStringLiteral("/usr/share/fonts/truetype");
#endif
    const struct
    {
        QString family;
        QString folder;
    } packages[] = {{QStringLiteral("DejaVu Sans"), QStringLiteral("dejavu")},
                    {QStringLiteral("Liberation Sans"), QStringLiteral("liberation2")}};
    for (const auto &package : packages) {
        if (QFontDatabase::hasFamily(package.family))
            continue;
        const QDir folder(root + u'/' + package.folder);
        for (const QString &file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(file));
    }
}

} // namespace TestFonts
