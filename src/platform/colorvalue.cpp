#include "colorvalue.h"

#include <QPalette>

#include <array>

namespace {

struct SystemRole
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours 0 .. 30 on the palette's roles; index 25 names no colour.
constexpr int SystemColorCount = 31;
constexpr std::array<SystemRole, SystemColorCount> SystemRoles = {{
    {QPalette::Active, QPalette::Midlight},        // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
    {QPalette::Active, QPalette::Mid},             // 10 active border: the frames' outline
    {QPalette::Inactive, QPalette::Midlight},      // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlight text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::ButtonText},    // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Disabled, QPalette::WindowText},    // 19 inactive caption text
    {QPalette::Active, QPalette::Light},           // 20 button highlight
    {QPalette::Active, QPalette::Shadow},          // 21 dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tooltip background
    {QPalette::Active, QPalette::NoRole},          // 25 none
    {QPalette::Active, QPalette::Link},            // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},       // 27 active caption gradient
    {QPalette::Inactive, QPalette::Highlight},     // 28 inactive caption gradient
    {QPalette::Active, QPalette::Highlight},       // 29 menu highlight
    {QPalette::Active, QPalette::Window},          // 30 menu bar
}};

} // namespace

quint32 TranslateColor(quint32 value, const QPalette &palette)
{
    const quint32 high = value >> 24;
    if (high == 0)
        return value;
    if (high != 0x80u || (value & 0x00FFFF00u) != 0)
        return ColorValue::Invalid;
    const quint32 index = value & 0xFFu;
    if (index >= SystemColorCount || SystemRoles[index].role == QPalette::NoRole)
        return ColorValue::Invalid;
    const SystemRole &entry = SystemRoles[index];
    return ColorValue::fromColor(palette.color(entry.group, entry.role));
}

namespace ColorValue {

QColor drawnColor(quint32 value, const QPalette &palette)
{
    const quint32 translated =
        TranslateColor(isSystemColor(value) ? value : (value & 0x00ffffffu), palette);
    if (translated == Invalid)
        return QColor(Qt::black);
    return toColor(translated);
}

} // namespace ColorValue
