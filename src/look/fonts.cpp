#include "look/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>

void loadTahoma()
{
    // The family is looked up by its own name: no list of every family is made, and no other
    // family that merely stands in for it counts.
    if (!QFontDatabase::styles(QStringLiteral("Tahoma")).isEmpty())
        return;
    for (const QString &file : {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
                                QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")}) {
        if (QFileInfo::exists(file))
            QFontDatabase::addApplicationFont(file);
    }
}

QFont panelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}
