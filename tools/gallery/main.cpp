// Writes button-gallery.png and orlaframes.png into the folder given as the one argument (the
// current folder without one). Run it on the offscreen platform, as `cmake --build build --target
// gallery` does.

#include "tools/gallery/gallery.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Laid out as the tests lay out their windows, so the pictures match theirs.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QDir::currentPath());
    QTextStream out(stdout);
    const std::pair<QString, QImage> pictures[] = {
        {QStringLiteral("button-gallery.png"), buttonGallery()},
        {QStringLiteral("orlaframes.png"), framePreview()},
    };
    for (const auto &[name, picture] : pictures) {
        const QString path = folder.filePath(name);
        if (!picture.save(path)) {
            QTextStream(stderr) << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    return 0;
}
