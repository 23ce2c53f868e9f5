/*
 * Builds the program's palette from the table below, darkens the two link roles when the desktop
 * palette looks high-contrast, and installs the result for the whole application. The
 * high-contrast test reads the application palette before it is replaced, so useProgramPalette
 * judges whatever scheme is in force at that moment.
 */
#include "look/palette.h"

#include <QApplication>

#include <array>

namespace {

// One colour role's colours in the Active, Inactive and Disabled groups, as ARGB values that
// QColor::fromRgba reads with alpha in the top byte.
struct RoleColors
{
    QPalette::ColorRole role;
    QRgb active;
    QRgb inactive;
    QRgb disabled;
};

// Qt's own light palette, the one the program's look is drawn against and its pictures show.
constexpr std::array<RoleColors, 20> Roles = {{
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    // (Qt draws no visited links; the program's own links take this colour under the pointer.)
    {QPalette::LinkVisited, 0xff008000, 0xff008000, 0xff008000},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
}};

} // namespace

// Each table role is set in all three groups; any role not in the table keeps what a
// default-constructed QPalette gives it.
QPalette programPalette(bool highContrast)
{
    QPalette palette;
    for (const RoleColors &entry : Roles) {
        palette.setColor(QPalette::Active, entry.role, QColor::fromRgba(entry.active));
        palette.setColor(QPalette::Inactive, entry.role, QColor::fromRgba(entry.inactive));
        palette.setColor(QPalette::Disabled, entry.role, QColor::fromRgba(entry.disabled));
    }
    // These overrides cover all groups at once, so the table's disabled link colours are replaced
    // as well.
    if (highContrast) {
        palette.setColor(QPalette::All, QPalette::Link, QColor(0, 0, 192));
        palette.setColor(QPalette::All, QPalette::LinkVisited, QColor(0, 80, 0));
    }
    return palette;
}

// Only the Active group is tested, with exact equality: black window with white text gives true,
// while a near-black window gives false.
bool isHighContrast(const QPalette &desktop)
{
    const QColor window = desktop.color(QPalette::Active, QPalette::Window);
    const QColor text = desktop.color(QPalette::Active, QPalette::WindowText);
    const auto pure = [](const QColor &color) {
        return color == Qt::black || color == Qt::white;
    };
    // The inequality rejects a scheme whose window and text are both white or both black.
    return pure(window) && pure(text) && window != text;
}

// After this call the application palette's Window colour is the table's grey, which is not pure,
// so a second call would test false and drop the darker links.
void useProgramPalette()
{
    QApplication::setPalette(programPalette(isHighContrast(QApplication::palette())));
}
