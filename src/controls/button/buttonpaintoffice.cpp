// The desktop-theme styles: 2, 3 and 4 (the style of the program's own buttons).

#include "controls/button/buttonpainters.h"
#include "controls/kit/paint.h"
#include "platform/rounding.h"

#include <QPainter>

namespace {

constexpr quint32 White = ColorValue::rgbHex(0xFFFFFF);

// Same test as in the other painter files: focus or default status.
bool focusMarked(const ButtonFace &face)
{
    return face.hasFocus || face.shownAsDefault;
}

// These helpers draw a row from x = 1 to width - 1, or a column from y = 1 to height - 1, inside
// the outer border.
void hline(QPainter &painter, const ButtonFace &face, int row, quint32 color)
{
    DrawLine(painter, 1, row, face.width - 1, row, color);
}

void vline(QPainter &painter, const ButtonFace &face, int column, quint32 color)
{
    DrawLine(painter, column, 1, column, face.height - 1, color);
}

} // namespace

void paintStyle2(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 base = face.base;
    // A strong darkening of base, used as the frame in both the pressed and the enabled resting
    // looks.
    const quint32 frame = ShiftColor(base, -0.45f);

    // A disabled button returns early with a light flat fill and a faint frame; state and focus
    // are not looked at.
    if (!face.enabled) {
        FillRectColor(painter, ShiftColor(base, 0.03f), 0, 0, w, h);
        DrawRect(painter, 0, 0, w, h, ShiftColor(base, -0.1f));
        SetCornerPixels(painter, w, h, ShiftColor(base, 0.2f));
        return;
    }
    // Pressed: a darker fill, darker top and left inner lines and lighter bottom and right ones,
    // giving a sunken edge. No focus look is drawn in this state.
    if (state == ButtonState::Down) {
        FillRectColor(painter, ShiftColor(base, -0.05f), 0, 0, w, h);
        hline(painter, face, 1, ShiftColor(base, -0.16f));
        vline(painter, face, 1, ShiftColor(base, -0.1f));
        hline(painter, face, h - 2, ShiftColor(base, 0.07f));
        vline(painter, face, w - 2, ShiftColor(base, 0.04f));
        DrawRect(painter, 0, 0, w, h, frame);
        return;
    }

    // Enabled and not pressed: a full-height gradient, then a stronger 5-row highlight at the top.
    // The three bottom rows and the right column darken step by step, and the left column is a
    // blend of white and base.
    DrawGradient(painter, 0, 0, w, h, ShiftColor(base, 0.07f), base, 1);
    DrawGradient(painter, 0, 0, w, 5, ShiftColor(base, 0.2f), ShiftColor(base, 0.08f), 1);
    hline(painter, face, h - 4, ShiftColor(base, -0.01f));
    hline(painter, face, h - 3, ShiftColor(base, -0.05f));
    hline(painter, face, h - 2, ShiftColor(base, -0.09f));
    vline(painter, face, w - 2, ShiftColor(base, -0.08f));
    vline(painter, face, 1, BlendColors(White, base));

    // Hot comes before focus, so a hovered button shows the warm rim and never the focus rim or
    // the dotted rectangle.
    if (state == ButtonState::Hot) {
        hline(painter, face, 1, ColorValue::rgbHex(0xFFF0CF));
        hline(painter, face, 2, ColorValue::rgbHex(0xFDD889));
        DrawLine(painter, 1, 2, 1, h - 2, ColorValue::rgbHex(0xFCD27A));
        DrawLine(painter, w - 2, 2, w - 2, h - 2, ColorValue::rgbHex(0xF9BD49));
        hline(painter, face, h - 3, ColorValue::rgbHex(0xF8B330));
        hline(painter, face, h - 2, ColorValue::rgbHex(0xE59700));
    } else if (face.hostActive && focusMarked(face)) {
        hline(painter, face, 1, ColorValue::rgbHex(0xCEE7FF));
        hline(painter, face, 2, ColorValue::rgbHex(0xBCD4F6));
        DrawLine(painter, 1, 2, 1, h - 2, ColorValue::rgbHex(0xB8D1F4));
        DrawLine(painter, w - 2, 2, w - 2, h - 2, ColorValue::rgbHex(0x89ADE4));
        hline(painter, face, h - 3, ColorValue::rgbHex(0x8EAFE6));
        hline(painter, face, h - 2, ColorValue::rgbHex(0x6982EE));
        if (face.showFocusRect)
            DrawFocusRect(painter, 2, 2, w - 2, h - 2);
    }
    // The frame goes last so it covers the outer ring of everything drawn above.
    DrawRect(painter, 0, 0, w, h, frame);
}

void paintStyle3(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const bool checked = face.checkBoxMode && face.value;

    // The pressed look shows when the state is Down, or when a checked button has the mouse button
    // held on it; this file tests mouseDown, where the gradient styles test mouseInside.
    if (state == ButtonState::Down || (checked && face.mouseDown)) {
        FillRectColor(painter, ColorValue::rgbHex(0xE5E4DD), 0, 0, w, h);
        hline(painter, face, 1, ShiftColor(ColorValue::rgbHex(0xDCDAD1), -0.02f));
        hline(painter, face, 2, ShiftColor(ColorValue::rgbHex(0xE3E1DA), -0.02f));
        hline(painter, face, h - 3, ShiftColor(ColorValue::rgbHex(0xE6E5DE), 0.02f));
        hline(painter, face, h - 2, ShiftColor(ColorValue::rgbHex(0xEBEAE5), 0.02f));
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x9D9D92));
        SetCornerPixels(painter, w, h, ShiftColor(ColorValue::rgbHex(0xB5B4AB), -0.2f));
    } else if (checked) {
        FillRectColor(painter, ColorValue::rgbHex(0xFEFEFE), 0, 0, w, h);
        if (state == ButtonState::Hot) {
            vline(painter, face, w - 2, ColorValue::rgbHex(0xF2F0ED));
            hline(painter, face, h - 4, ColorValue::rgbHex(0xE4DED8));
            hline(painter, face, h - 3, ColorValue::rgbHex(0xEFECE8));
            hline(painter, face, h - 2, ColorValue::rgbHex(0xFAF9F8));
        }
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x7A98AF));
        SetCornerPixels(painter, w, h, ShiftColor(ColorValue::rgbHex(0xA0B3C1), -0.2f));
    } else if (state == ButtonState::Hot) {
        const int half = h / 2;
        DrawGradient(painter, 0, 0, w, half, ColorValue::rgbHex(0xFEFEFD),
                     ColorValue::rgbHex(0xF4F4EE), 1);
        DrawGradient(painter, 0, half, w, h - half, ColorValue::rgbHex(0xF4F4EE),
                     ColorValue::rgbHex(0xF1F1EA), 1);
        vline(painter, face, w - 3, ColorValue::rgbHex(0xF0F0EA));
        vline(painter, face, w - 2, ColorValue::rgbHex(0xEAE7E0));
        hline(painter, face, h - 4, ColorValue::rgbHex(0xEEEDE5));
        hline(painter, face, h - 3, ColorValue::rgbHex(0xE4E1D6));
        hline(painter, face, h - 2, ColorValue::rgbHex(0xD7D2C6));
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0xCECEC3));
        SetCornerPixels(painter, w, h, ShiftColor(ColorValue::rgbHex(0xD4D4C9), -0.05f));
    } else {
        FillRectColor(painter, face.base, 0, 0, w, h);
    }
}

void paintStyle4(QPainter &painter, const ButtonFace &face, ButtonState state)
{
    const int w = face.width;
    const int h = face.height;
    const quint32 base = face.base;

    // A disabled button gets a dark outer frame and a light inner one, then returns before any
    // state or focus drawing.
    if (!face.enabled) {
        FillRectColor(painter, ShiftColor(base, 0.03f), 0, 0, w, h);
        DrawRect(painter, 0, 0, w, h, ShiftColor(base, -0.25f));
        DrawRect(painter, 1, 1, w - 2, h - 2, ShiftColor(base, 0.25f));
        SetCornerPixels(painter, w, h, ShiftColor(base, -0.03f));
        return;
    }

    // All splits round half to even; h = 21 gives half = round(10.5) = 10, halfLess1 = round(9.5)
    // = 10, halfLess2 = round(8.5) = 8 and lowerHalf = round(9.5) = 10.
    const int half = int(roundHalfEven(h / 2.0));
    const int halfLess1 = int(roundHalfEven(h / 2.0 - 1));
    const int halfLess2 = int(roundHalfEven(h / 2.0 - 2));
    const int lowerHalf = int(roundHalfEven(h - h / 2.0 - 1));

    // Draws 5-pixel strips inside both side borders, upper and lower, with the colors mirrored on
    // the right side; these gradients pass 0 as the last argument, where the face gradients pass
    // 1.
    auto bands = [&](quint32 upperOut, quint32 upperIn, quint32 lowerOut, quint32 lowerIn) {
        DrawGradient(painter, 1, 3, 5, halfLess2, upperOut, upperIn, 0);
        DrawGradient(painter, 1, half, 5, lowerHalf, lowerOut, lowerIn, 0);
        DrawGradient(painter, w - 6, 3, 5, halfLess2, upperIn, upperOut, 0);
        DrawGradient(painter, w - 6, half, 5, lowerHalf, lowerIn, lowerOut, 0);
    };

    // Only Normal, Hot and Down have cases; any other state value skips straight to the focus and
    // corner drawing.
    switch (state) {
    case ButtonState::Normal:
        // The second gradient starts at half and darkens the lower part of the face over the
        // first.
        DrawGradient(painter, 1, 1, w - 1, h, ShiftColor(base, 0.05f), base, 1);
        DrawGradient(painter, 1, half, w - 2, h - 2, ShiftColor(base, -0.02f),
                     ShiftColor(base, -0.15f), 1);
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x707070));
        DrawRect(painter, 1, 1, w - 2, h - 2, White);
        break;
    case ButtonState::Hot:
        DrawGradient(painter, 1, 1, w - 2, half, ColorValue::rgbHex(0xE4F7FF),
                     ColorValue::rgbHex(0xDAF3FF), 1);
        DrawGradient(painter, 1, half, w - 2, h - 2, ColorValue::rgbHex(0xC1E9FF),
                     ColorValue::rgbHex(0xAEE1FD), 1);
        bands(ColorValue::rgbHex(0xCDEEFF), ColorValue::rgbHex(0xE4F7FF),
              ColorValue::rgbHex(0x8FD6FA), ShiftColor(ColorValue::rgbHex(0xACE1FD), 0.01f));
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x3275A7));
        DrawRect(painter, 1, 1, w - 2, h - 2, White);
        break;
    case ButtonState::Down:
        DrawGradient(painter, 1, 1, w - 1, h, ColorValue::rgbHex(0xC2E4F6),
                     ColorValue::rgbHex(0xC2E4F6), 1);
        DrawGradient(painter, 1, half, w - 2, h - 2, ColorValue::rgbHex(0x9AD2F0),
                     ColorValue::rgbHex(0x9AD2F0), 1);
        DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x1D415C));
        DrawLine(painter, 1, 1, w - 1, 1, ColorValue::rgbHex(0x719CB3));
        DrawLine(painter, 1, 2, w - 1, 2, ColorValue::rgbHex(0xA9C6D6));
        DrawLine(painter, 1, 3, w - 1, 3, ColorValue::rgbHex(0xB9D9EC));
        DrawLine(painter, 1, 1, 1, halfLess1, ColorValue::rgbHex(0x73B0CF));
        DrawLine(painter, 1, half, 1, lowerHalf, ColorValue::rgbHex(0x2B91C5));
        bands(ShiftColor(ColorValue::rgbHex(0x91C8E6), 0.02f),
              ShiftColor(ColorValue::rgbHex(0xC2E4F6), -0.01f),
              ShiftColor(ColorValue::rgbHex(0x4EABDC), 0.02f),
              ShiftColor(ColorValue::rgbHex(0x9AD2F0), -0.01f));
        break;
    }

    // The focus frames replace only the Normal frame, so Hot and Down keep their state frame. The
    // dotted rectangle needs real focus, not default status.
    if (face.hostActive) {
        if (focusMarked(face) && state == ButtonState::Normal) {
            DrawRect(painter, 0, 0, w, h, ColorValue::rgbHex(0x3275A7));
            DrawRect(painter, 1, 1, w - 2, h - 2, ColorValue::rgbHex(0x48D8FB));
        }
        if (face.showFocusRect && face.hasFocus)
            DrawFocusRect(painter, 2, 2, w - 2, h - 2);
    }
    SetCornerPixels(painter, w, h, ColorValue::rgbHex(0x5F96BE));
}
