/*
 * Keeps one row per button style, indexed by the style number. Each row holds the colours and
 * focus-rectangle flag the style starts with, the kind of window outline it gets and the function
 * that paints its face. styleDefaultsFor and styleRegion clamp the number into the table, while
 * paintButtonFace paints nothing for a number out of range.
 */
#include "controls/button/buttonstyles.h"

#include "controls/button/buttonpainters.h"
#include "controls/kit/paint.h"

#include <QRegion>

#include <array>

namespace {

// A plain rectangle, or a rounded one whose number is the corner size passed to roundRectRegion.
enum class Outline { Rect, Round3, Round4, Round18 };

using StylePainter = void (*)(QPainter &, const ButtonFace &, ButtonState);

// The system-like styles share one painter that tells them apart by number.
template<int Style>
void paintSystem(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    // Each number becomes its own plain function, which is what lets it sit in a StylePainter
    // pointer beside the other painters.
    paintSystemStyle(painter, Style, face, state);
}

struct StyleData
{
    StyleDefaults defaults;
    Outline outline;
    StylePainter paint;
};

// System colour codes, stored as they are: the defaults hold the code, not a resolved colour.
constexpr quint32 Face = SystemColor::ButtonFace;
constexpr quint32 Text = SystemColor::ButtonText;
using ColorValue::rgbHex;

// Style 4's colour is #D4D4D4 lightened by 0.06, which is #E3E3E3.
const std::array<StyleData, ButtonStyleCount> Styles = {{
    {{Face, Text, true}, Outline::Rect, paintSystem<0>},                                // 0
    {{Face, Text, true}, Outline::Rect, paintSystem<1>},                                // 1
    {{rgbHex(0xECEBE7), Text, false}, Outline::Round3, paintStyle2},                    // 2
    {{rgbHex(0xF1F1EC), Text, false}, Outline::Round4, paintStyle3},                    // 3
    {{ShiftColor(rgbHex(0xD4D4D4), 0.06f), Text, false}, Outline::Round3, paintStyle4}, // 4
    {{rgbHex(0x006DAA), rgbHex(0xFFFFFF), true}, Outline::Rect, paintStyle5},           // 5
    {{rgbHex(0xD5D6E1), Text, true}, Outline::Round3, paintStyle6},                     // 6
    {{rgbHex(0xADD1FF), Text, false}, Outline::Rect, paintStyle7},                      // 7
    {{Face, Text, false}, Outline::Round3, paintStyle8},                                // 8
    {{Face, Text, false}, Outline::Rect, paintStyle9},                                  // 9
    {{rgbHex(0xADD1FF), Text, false}, Outline::Round4, paintStyle10},                   // 10
    {{Face, Text, false}, Outline::Rect, paintSystem<11>},                              // 11
    {{Face, Text, false}, Outline::Rect, paintSystem<12>},                              // 12
    {{rgbHex(0xCAE1FC), Text, false}, Outline::Rect, paintStyle13},                     // 13
    {{rgbHex(0xD0D0D0), Text, false}, Outline::Round18, paintStyle14},                  // 14
    {{rgbHex(0xA7CAE6), Text, true}, Outline::Rect, paintStyle15},                      // 15
}};

// Clamps rather than rejects: -3 reads row 0 and 20 reads row 15.
const StyleData &styleData(int style)
{
    return Styles[std::size_t(qBound(0, style, ButtonStyleCount - 1))];
}

} // namespace

StyleDefaults styleDefaultsFor(int style)
{
    return styleData(style).defaults;
}

QRegion styleRegion(int style, int w, int h)
{
    switch (styleData(style).outline) {
    case Outline::Round3:
        // Rounded outlines are asked for one pixel past the surface on each far edge (two for
        // Round18): an 80 by 24 style-2 button passes 81 by 25 with corner 3.
        return roundRectRegion(0, 0, w + 1, h + 1, 3, 3);
    case Outline::Round4:
        return roundRectRegion(0, 0, w + 1, h + 1, 4, 4);
    case Outline::Round18:
        return roundRectRegion(0, 0, w + 2, h + 2, 18, 18);
    case Outline::Rect:
        break;
    }
    // A rectangular style's outline is exactly the surface.
    return QRegion(0, 0, w, h);
}

void paintButtonFace(QPainter &painter, int style, const ButtonFace &face, ButtonState state)
{
    // Unlike the lookups above, an out-of-range style paints nothing here.
    if (style < 0 || style >= ButtonStyleCount)
        return;
    Styles[std::size_t(style)].paint(painter, face, state);
}
