#include "look/fonts.h"

#include <QFileInfo>
#include <QFontDatabase>

void loadTahoma()
{
    // The family is looked up by its own name: no list of every family is made, and no other
    // family that merely stands in for it counts.
    if (!QFontDatabase::styles(QStringLiteral("Tahoma")).isEmpty())
        return;
    // Only the regular face: the twin's bold face has the wider advances of a bold Tahoma but
    // letters barely heavier than the regular ones, so bold text looked regular with gaps between
    // its letters ("/ tmp/ ..."). With the regular face alone, bold text is drawn from it
    // emboldened, visibly heavier and evenly spaced.
    const QString regular = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
    if (QFileInfo::exists(regular))
        QFontDatabase::addApplicationFont(regular);
}

QFont panelFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}
