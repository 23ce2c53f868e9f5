// Writes the icon files of the desktop entries, drawn by the same code that paints the icons in
// the running programs: a hicolor theme tree with PNG files of every size and a scalable SVG.
//   iconexport OUTPUT-FOLDER PROGRAM-ICON-NAME HELP-ICON-NAME
#include "help/helpicon.h"
#include "look/programicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <array>
#include <cstdio>
#include <functional>

namespace {

using Paint = std::function<void(QPainter &, qreal)>;

constexpr std::array PngSizes{16, 22, 24, 32, 48, 64, 128, 256};
// The scalable icon's own size, which desktops read as its natural size.
constexpr int SvgSize = 256;

bool writePng(const QString &path, int size, const Paint &paint)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, size);
    painter.end();
    return image.save(path, "PNG");
}

bool writeSvg(const QString &path, const QString &title, const Paint &paint)
{
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(QSize(SvgSize, SvgSize));
    generator.setViewBox(QRect(0, 0, SvgSize, SvgSize));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Sunveil"));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paint(painter, SvgSize);
    return painter.end();
}

bool writeIcon(const QString &root, const QString &name, const Paint &paint)
{
    for (const int size : PngSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        if (!QDir().mkpath(folder) ||
            !writePng(folder + u'/' + name + QStringLiteral(".png"), size, paint))
            return false;
    }
    const QString folder = root + QStringLiteral("/hicolor/scalable/apps");
    return QDir().mkpath(folder) &&
           writeSvg(folder + u'/' + name + QStringLiteral(".svg"), name, paint);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing needs a GUI application, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: iconexport OUTPUT-FOLDER PROGRAM-ICON-NAME HELP-ICON-NAME\n", stderr);
        return 2;
    }
    const QString &root = arguments.at(1);
    if (!writeIcon(root, arguments.at(2), paintProgramPicture) ||
        !writeIcon(root, arguments.at(3), paintHelpPicture)) {
        std::fprintf(stderr, "iconexport: cannot write the icons into %s\n", qPrintable(root));
        return 1;
    }
    return 0;
}
