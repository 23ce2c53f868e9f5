#pragma once

#include "settings/showsettings.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// A screen as the choice sees it.
struct ScreenInfo
{
    QString name;
    QRect geometry;
    bool primary = false;
};

// The screens a message goes to, as indexes into the list: the primary one; the one under the
// pointer (the primary one when the pointer is on none, or not known); every one; or the one
// of that name, the primary one while it is absent. A list without a screen marked primary takes
// its first as the primary one; an empty list gives none.
QList<int> chooseScreens(const QList<ScreenInfo> &screens, ShowSettings::Screen choice,
                         const QString &name, const std::optional<QPoint> &pointer);
