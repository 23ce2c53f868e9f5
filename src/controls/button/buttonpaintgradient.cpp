// The gradient styles: 6, 7, 8, 10, 13 and 14.

#include "controls/button/buttonpainters.h"
#include "controls/kit/paint.h"
#include "platform/rounding.h"

#include <QPainter>
#include <QRegion>

#include <cmath>

namespace {

constexpr quint32 White = ColorValue::rgbHex(0xFFFFFF);

// A button counts as focus-marked when it has focus or is shown as the default button.
bool focusMarked(const ButtonFace &face)
{
    return face.hasFocus || face.shownAsDefault;
}

// The value is read as "on" only in check-box mode; otherwise the button is never checked.
bool checked(const ButtonFace &face)
{
    return face.checkBoxMode && face.value;
}

// Two vertical gradients, the upper one over rows 0 .. split - 1.
void twoBands(QPainter &painter, int x, int w, int split, int h, quint32 upperFrom, quint32 upperTo,
              quint32 lowerFrom, quint32 lowerTo)
{
    // The lower band starts at split and fills the remaining h - split rows, so the two bands
    // cover the rows without overlap.
    DrawGradient(painter, x, 0, w, split, upperFrom, upperTo, 1);
    DrawGradient(painter, x, split, w, h - split, lowerFrom, lowerTo, 1);
}

quint32 grey(quint32 color)
{
    // Averages the low three bytes and repeats the mean in each of them; 0x306090 gives (0x90 +
    // 0x60 + 0x30) / 3 = 0x60, so 0x606060. Any top byte is dropped.
    const int mean = int(((color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF)) / 3);
    return quint32(mean) * 0x010101u;
}

} // namespace

void paintStyle6(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 base = face.base;
    // half splits the face inside the border: upper rows 1..half-1 and lower rows half..h-2; h =
    // 23 gives half = 11, an upper band of 10 rows and a lower band of 11.
    const int half = h / 2;
    // A disabled button is drawn as Normal.
    const ButtonState look = face.enabled ? state : ButtonState::Normal;

    // These are the Normal colors; Hot and Down override only the ones they change, so Hot keeps
    // the white top and the white inner frame.
    quint32 upperTo = ShiftColor(base, 0.08f);
    quint32 lowerFrom = base;
    quint32 lowerTo = ShiftColor(base, -0.05f);
    quint32 upperFrom = White;
    quint32 inner = White;
    quint32 frame = ShiftColor(base, -0.3f);
    if (look == ButtonState::Hot) {
        upperTo = ShiftColor(base, 0.12f);
        lowerFrom = ShiftColor(base, 0.04f);
        lowerTo = base;
        frame = ShiftColor(base, -0.25f);
    } else if (look == ButtonState::Down) {
        upperFrom = ShiftColor(base, -0.04f);
        upperTo = ShiftColor(base, -0.08f);
        lowerFrom = ShiftColor(base, -0.12f);
        lowerTo = ShiftColor(base, -0.06f);
        inner = ShiftColor(base, -0.1f);
        frame = ShiftColor(base, -0.35f);
    }
    DrawGradient(painter, 1, 1, w - 2, half - 1, upperFrom, upperTo, 1);
    DrawGradient(painter, 1, half, w - 2, h - 1 - half, lowerFrom, lowerTo, 1);
    DrawRect(painter, 1, 1, w - 2, h - 2, inner);
    DrawRect(painter, 0, 0, w, h, frame);
    // A darker line across the bottom border row, inset 2 pixels at each end and drawn after the
    // frame so it lies over it.
    DrawLine(painter, 2, h - 1, w - 2, h - 1, ShiftColor(base, -0.4f));

    if (face.hostActive && face.showFocusRect && focusMarked(face)) {
        const QRect &r = face.captionFocusRect;
        DrawFocusRect(painter, r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
    }
    // This runs last, so nothing drawn above covers the pixels it sets.
    SetCornerPixels(painter, w, h, ShiftColor(base, 0.05f));
}

void paintStyle7(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 base = face.base;
    // The split falls near a third of the height, rounded half to even; h = 22 gives 22 / 2.7 ≈
    // 8.15, so 8 rows in the upper band.
    const int split = int(roundHalfEven(h / 2.7));

    FillRectColor(painter, base, 0, 0, w, h);
    // A checked button under the mouse takes the pressed colors even when its state is not Down.
    const bool downLook = state == ButtonState::Down || (checked(face) && face.mouseInside);
    if (downLook) {
        twoBands(painter, 0, w, split, h, ColorValue::rgbHex(0xFFC158),
                 ColorValue::rgbHex(0xFFAF51), ColorValue::rgbHex(0xFF8F46),
                 ColorValue::rgbHex(0xFFD35F));
    } else if (checked(face)) {
        twoBands(painter, 0, w, split, h, ColorValue::rgbHex(0xFFD9A9),
                 ColorValue::rgbHex(0xFFC06F), ColorValue::rgbHex(0xFFAB3F),
                 ColorValue::rgbHex(0xFFE175));
    } else if (state == ButtonState::Hot) {
        twoBands(painter, 0, w, split, h, ColorValue::rgbHex(0xFFFFE1),
                 ColorValue::rgbHex(0xFFEAAC), ColorValue::rgbHex(0xFFD767),
                 ColorValue::rgbHex(0xFFE499));
    } else {
        // Only the resting look comes from face.base; the other three states use fixed colors.
        twoBands(painter, 0, w, split, h, BlendColors(ShiftColor(base, 0.09f), White),
                 BlendColors(ShiftColor(base, 0.07f), base), base, ShiftColor(base, 0.03f));
    }
    DrawRect(painter, 0, 0, w, h, ShiftColor(base, -0.34f));
}

void paintStyle8(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 frame = ColorValue::rgbHex(0x619ECA);

    FillRectColor(painter, face.base, 0, 0, w, h);
    // Disabled and Normal buttons keep only the flat base fill, so only Hot and Down get a
    // gradient and a frame.
    if (!face.enabled) {
        SetCornerPixels(painter, w, h, face.base);
        return;
    }
    if (state == ButtonState::Normal)
        return;
    if (state == ButtonState::Hot) {
        // Hot lays one light gradient over the face, then a second from split down; h = 24 gives
        // split = 14 (24 / 1.7 ≈ 14.1) and a lower band of h - 1 - split = 9 rows.
        const int split = int(roundHalfEven(h / 1.7));
        DrawGradient(painter, 1, 1, w - 2, h - 2, ColorValue::rgbHex(0xF1F9FD),
                     ColorValue::rgbHex(0xD0ECF8), 1);
        DrawGradient(painter, 1, split, w - 2, h - 1 - split,
                     ShiftColor(ColorValue::rgbHex(0xD0ECF8), -0.05f), ColorValue::rgbHex(0xD0ECF8),
                     1);
    } else {
        DrawGradient(painter, 1, 1, w - 2, h - 2, ColorValue::rgbHex(0xB0DEF1),
                     ColorValue::rgbHex(0xDBF1F9), 1);
    }
    DrawRect(painter, 0, 0, w, h, frame);
    DrawRect(painter, 1, 1, w - 2, h - 2, White);
    SetCornerPixels(painter, w, h, ShiftColor(frame, 0.3f));
}

void paintStyle10(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    quint32 fill = face.base;
    quint32 frame = ShiftColor(face.base, -0.33f);
    if (state == ButtonState::Hot) {
        fill = ShiftColor(face.base, 0.05f);
        frame = ShiftColor(face.base, -0.28f);
    } else if (state == ButtonState::Down) {
        fill = ShiftColor(face.base, -0.03f);
        frame = ShiftColor(face.base, -0.36f);
    }
    FillRectColor(painter, fill, 0, 0, w, h);
    // A 5-row highlight over rows 1..5 fades from a whitened fill into the fill, and the body
    // gradient starts at row 6 and stops above the bottom border after h - 7 rows.
    DrawGradient(painter, 1, 1, w - 2, 5, ShiftColor(BlendColors(fill, White), 0.1f), fill, 1);
    DrawGradient(painter, 1, 6, w - 2, h - 7, fill, ShiftColor(fill, -0.05f), 1);
    DrawRect(painter, 0, 0, w, h, frame);
    SetCornerPixels(painter, w, h, ShiftColor(frame, -0.5f));
}

void paintStyle13(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 base = face.base;
    const bool downLook = state == ButtonState::Down || (checked(face) && face.mouseInside);
    if (downLook) {
        DrawGradient(painter, 0, 0, w, h, ColorValue::rgbHex(0xFE914E),
                     ColorValue::rgbHex(0xFFD38E), 1);
    } else if (checked(face)) {
        DrawGradient(painter, 0, 0, w, h, ColorValue::rgbHex(0xFFD58C),
                     ColorValue::rgbHex(0xFFAD55), 1);
    } else if (state == ButtonState::Hot) {
        DrawGradient(painter, 0, 0, w, h, ColorValue::rgbHex(0xFFF4CC),
                     ColorValue::rgbHex(0xFFD091), 1);
    } else {
        // The resting look is two bands split at the middle, all derived from face.base.
        twoBands(painter, 0, w, h / 2, h, ShiftColor(base, 0.05f), base, ShiftColor(base, -0.01f),
                 ShiftColor(base, -0.13f));
    }
    // The frame color is the same in every state.
    DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x000080));
}

void paintStyle14(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    quint32 base = face.base;
    // A disabled button swaps base for a lightened grey of itself, and it never takes the Hot or
    // Down fill.
    if (!face.enabled)
        base = ShiftColor(grey(base), 0.05f);
    quint32 fill = base;
    if (face.enabled && state == ButtonState::Hot)
        fill = ColorValue::rgbHex(0x548FD5);
    else if (face.enabled && state == ButtonState::Down)
        fill = ShiftColor(ColorValue::rgbHex(0x548FD5), -0.1f);
    const quint32 whitened = BlendColors(fill, White);
    const quint32 rim = ShiftColor(base, -0.34f);

    // Layers run back to front: the rounded body in the fill, a whitened rounded cap inset 4
    // pixels near the top, a gradient from row 10 that blends the cap into the fill, then bottom
    // shading lines.
    FillRegionColor(painter, roundRectRegion(1, 1, w + 1, h - 1, 18, 18), fill);
    FillRegionColor(painter, roundRectRegion(4, 1, w - 4, 16, 16, 16), whitened);
    DrawGradient(painter, 4, 10, w - 7, h - 15, BlendColors(whitened, fill), fill, 1);
    DrawLine(painter, 6, h - 4, w - 6, h - 4, ShiftColor(fill, -0.05f));
    DrawLine(painter, 8, h - 3, w - 8, h - 3, ShiftColor(fill, -0.1f));
    // The rim is four straight lines that stop short of the corners, 8 pixels in along the top and
    // bottom and 9 along the sides; DrawRoundCorners runs after them.
    DrawLine(painter, 8, 1, w - 8, 1, rim);
    DrawLine(painter, 8, h - 2, w - 8, h - 2, rim);
    DrawLine(painter, 1, 9, 1, h - 9, rim);
    DrawLine(painter, w - 2, 9, w - 2, h - 9, rim);
    DrawRoundCorners(painter, w, h, ShiftColor(base, -0.4f));
}
