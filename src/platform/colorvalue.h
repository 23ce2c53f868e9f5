#pragma once

#include <QColor>
#include <QtGlobal>

class QPalette;

// The program's colour values, as the settings file and the controls keep them: 0x00BBGGRR, red
// in the low byte. A value with the top bit set names one of the desktop's system colours by the
// index in its low byte; system colours follow the palette, so what is drawn in them changes with
// the desktop's colours.
namespace ColorValue {

// The value of a colour that cannot be translated (-1).
inline constexpr quint32 Invalid = 0xFFFFFFFFu;
inline constexpr quint32 SystemFlag = 0x80000000u;

constexpr quint32 rgb(int red, int green, int blue)
{
    return quint32(red & 0xff) | (quint32(green & 0xff) << 8) | (quint32(blue & 0xff) << 16);
}

// A colour written as #RRGGBB, turned into the program's 0x00BBGGRR order.
constexpr quint32 rgbHex(quint32 rrggbb)
{
    return ((rrggbb & 0xFFu) << 16) | (rrggbb & 0xFF00u) | ((rrggbb >> 16) & 0xFFu);
}

constexpr quint32 systemColor(int index)
{
    return SystemFlag | quint32(index & 0xff);
}

constexpr bool isSystemColor(quint32 value)
{
    return (value & SystemFlag) != 0;
}

// A plain value as a colour; the top byte is not looked at.
inline QColor toColor(quint32 value)
{
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// The value of a colour's red, green and blue (alpha is dropped).
inline quint32 fromColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// What a value draws as where anything untranslatable draws black: a plain value is its RGB
// whatever stands in the unused high bits, a system colour is looked up in the palette.
QColor drawnColor(quint32 value, const QPalette &palette);

} // namespace ColorValue

// The system colours the controls start in.
namespace SystemColor {
inline constexpr quint32 AppWorkspace = ColorValue::systemColor(12);
inline constexpr quint32 ButtonFace = ColorValue::systemColor(15);
inline constexpr quint32 ButtonShadow = ColorValue::systemColor(16);
inline constexpr quint32 GrayText = ColorValue::systemColor(17);
inline constexpr quint32 ButtonText = ColorValue::systemColor(18);
inline constexpr quint32 ButtonHighlight = ColorValue::systemColor(20);
inline constexpr quint32 DarkShadow = ColorValue::systemColor(21);
inline constexpr quint32 Light = ColorValue::systemColor(22);
} // namespace SystemColor

// A system colour through the palette; a plain colour as it is; anything else
// ColorValue::Invalid.
quint32 TranslateColor(quint32 value, const QPalette &palette);
