#pragma once

#include <Qt>

class QKeyEvent;

// How the controls report input to the window that holds them: mouse buttons as 1 left, 2 right,
// 4 middle; shift keys as 1 Shift, 2 Ctrl, 4 Alt; keys by the desktop's key codes; pointer
// shapes by their codes.
namespace InputCodes {

int buttonCode(Qt::MouseButton button);
int buttonsCode(Qt::MouseButtons buttons);
int shiftCode(Qt::KeyboardModifiers modifiers);
// The key's Windows virtual-key code, what a holding window's key handling compares with, on
// every desktop: Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Pause 19, Caps Lock 20,
// Esc 27, Space 32, Page Up 33, Page Down 34, End 35, Home 36, the arrows 37 to 40, Insert 45,
// Delete 46, digits and letters their upper-case character (48 to 57, 65 to 90), the keypad's
// digits 96 to 105 and operators 106 to 111, F1 to F24 112 to 135, Num Lock 144, Scroll Lock
// 145, the punctuation keys of a US keyboard 186 to 192 and 219 to 222. A key of another layout
// (a Persian letter, say) is known by its place on the keyboard; a key without a code gives 0.
int keyCode(const QKeyEvent *event);
// The same for a Qt key alone, as a US keyboard gives it, and for the keypad; 0 when it has none.
int virtualKeyOf(int qtKey, bool keypad);
// The code of the key at an XKB key code (the X11 and Wayland key number) of a PC keyboard's
// letter, digit and punctuation block; 0 elsewhere.
int virtualKeyAtXkbKeycode(quint32 keycode);
// The pointer shape of a pointer code (0 and 1 the arrow; 99, the custom icon, is not a shape).
Qt::CursorShape cursorShape(int code);

} // namespace InputCodes
