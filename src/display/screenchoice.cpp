/*
 * Picks screen indexes by the setting. A choice that finds no match falls back to the primary
 * screen.
 */
#include "screenchoice.h"

namespace {

int primaryOf(const QList<ScreenInfo> &screens)
{
    // The first screen flagged primary is taken; with none flagged, index 0.
    for (int i = 0; i < int(screens.size()); ++i) {
        if (screens.at(i).primary)
            return i;
    }
    return 0;
}

} // namespace

QList<int> chooseScreens(const QList<ScreenInfo> &screens, ShowSettings::Screen choice,
                         const QString &name, const std::optional<QPoint> &pointer)
{
    // An empty list returns here, so primaryOf's fallback index 0 always names a screen.
    if (screens.isEmpty())
        return {};
    switch (choice) {
    case ShowSettings::Screen::All: {
        QList<int> all;
        for (int i = 0; i < int(screens.size()); ++i)
            all.append(i);
        return all;
    }
    case ShowSettings::Screen::Mouse:
        if (pointer) {
            for (int i = 0; i < int(screens.size()); ++i) {
                // Where screens overlap, the first one in the list that holds the pointer is
                // taken.
                if (screens.at(i).geometry.contains(*pointer))
                    return {i};
            }
        }
        break;
    case ShowSettings::Screen::Named:
        for (int i = 0; i < int(screens.size()); ++i) {
            if (screens.at(i).name == name)
                return {i};
        }
        break;
    case ShowSettings::Screen::Primary:
        break;
    }
    return {primaryOf(screens)};
}
