/*
 * Turns Qt's mouse, modifier and key input into the numeric codes the controls report to their
 * holding window, and pointer codes back into Qt cursor shapes. A key is resolved in stages:
 * keypad digits and operators first, then digits, letters and function keys by arithmetic on Qt's
 * key values, then the fixed Keys table, and only when all of these give 0 the platform's native
 * key, read either as a Windows virtual key or as an XKB key code looked up by keyboard position.
 * The tables are searched linearly, and 0 always means "no code", so no table entry may map to 0.
 */
#include "controls/kit/inputcodes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace InputCodes {

// A single button, as a press or release reports it; any button other than the three gives 0.
int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The buttons held during a move, as a bit set; left with middle gives 1 | 4 = 5, and extra
// buttons are ignored.
int buttonsCode(Qt::MouseButtons buttons)
{
    int code = 0;
    if (buttons & Qt::LeftButton)
        code |= 1;
    if (buttons & Qt::RightButton)
        code |= 2;
    if (buttons & Qt::MiddleButton)
        code |= 4;
    return code;
}

// Modifiers as a bit set; Shift with Alt gives 1 | 4 = 5. Meta and the keypad modifier add
// nothing.
int shiftCode(Qt::KeyboardModifiers modifiers)
{
    int code = 0;
    if (modifiers & Qt::ShiftModifier)
        code |= 1;
    if (modifiers & Qt::ControlModifier)
        code |= 2;
    if (modifiers & Qt::AltModifier)
        code |= 4;
    return code;
}

namespace {

// One row of a lookup table: a key as Qt or XKB numbers it, and the code reported for it.
struct KeyEntry
{
    int qtKey;
    int code;
};

// Keys by what they do; letters, digits and the keypad are handled before this table.
constexpr KeyEntry Keys[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Mode_switch, 31},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},
    {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},
    {Qt::Key_SysReq, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Back, 166},
    {Qt::Key_Forward, 167},
    {Qt::Key_Refresh, 168},
    {Qt::Key_Stop, 169},
    {Qt::Key_Search, 170},
    {Qt::Key_Favorites, 171},
    {Qt::Key_HomePage, 172},
    {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},
    {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},
    {Qt::Key_MediaPlay, 179},
    {Qt::Key_MediaTogglePlayPause, 179},
    {Qt::Key_LaunchMail, 180},
    {Qt::Key_LaunchMedia, 181},
    {Qt::Key_Launch0, 182},
    {Qt::Key_Launch1, 183},
    // Punctuation, shifted or not, by its key on a US keyboard.
    {Qt::Key_Exclam, '1'},
    {Qt::Key_At, '2'},
    {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'},
    {Qt::Key_AsciiCircum, '6'},
    {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},
    {Qt::Key_ParenLeft, '9'},
    {Qt::Key_ParenRight, '0'},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// The keypad's own keys; the others (Enter, and the arrows and Home with Num Lock off) are the
// keys they stand for.
constexpr KeyEntry KeypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},   {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

// The letter, digit and punctuation block of a PC keyboard by XKB key code (Linux input code
// plus 8), as a US keyboard labels it.
constexpr KeyEntry XkbKeys[] = {
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'},
    {18, '9'}, {19, '0'}, {20, 189}, {21, 187}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'},
    {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'}, {34, 219}, {35, 221},
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {47, 186}, {48, 222}, {49, 192}, {51, 220}, {52, 'Z'}, {53, 'X'}, {54, 'C'},
    {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'}, {59, 188}, {60, 190}, {61, 191}, {94, 226},
};

// Linear search returning the first matching row's code, or 0 when the key is absent; with
// duplicate keys only the first row counts.
template<std::size_t N>
int lookUp(const KeyEntry (&table)[N], int key)
{
    for (const KeyEntry &entry : table) {
        if (entry.qtKey == key)
            return entry.code;
    }
    return 0;
}

} // namespace

// Keypad keys are tried first so that the keypad's digits and operators keep their own codes;
// keypad 7 gives 96 + 7 = 103, keypad * gives 106 where the main row's * gives '8'.
int virtualKeyOf(int qtKey, bool keypad)
{
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return 96 + (qtKey - Qt::Key_0);
        // A keypad key not in KeypadKeys (Enter, arrows, Home) falls through and gets the code of
        // the key it stands for.
        if (const int code = lookUp(KeypadKeys, qtKey))
            return code;
    }
    // Qt numbers these keys by their upper-case Latin-1 character, so the key value is already the
    // code: Key_A gives 65.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // their upper-case character
    // Qt's F1 to F24 values are consecutive, so F5 gives 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 112 + (qtKey - Qt::Key_F1);
    return lookUp(Keys, qtKey);
}

// Key codes above 255 are rejected before the search, so the cast to int cannot turn a large value
// into a matching row.
int virtualKeyAtXkbKeycode(quint32 keycode)
{
    return keycode > 255 ? 0 : lookUp(XkbKeys, int(keycode));
}

// The keypad flag is taken from the event's modifiers, since Qt reports keypad keys with the same
// key values as the main keyboard.
int keyCode(const QKeyEvent *event)
{
    if (const int code = virtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier))
        return code;
    // A key that gives a character of another script is known by its place on the keyboard:
    // Windows says it at once, X11 and Wayland by their key number.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows"))
        return int(event->nativeVirtualKey());
    // Any platform whose name starts with "wayland" counts, along with "xcb"; the native scan code
    // is read as an XKB key code. Other platforms give 0.
    if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
        return virtualKeyAtXkbKeycode(event->nativeScanCode());
    return 0;
}

// Codes 5 and 15 share one shape; every unlisted code, 0, 1 and 99 among them, gives the arrow.
Qt::CursorShape cursorShape(int code)
{
    switch (code) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace InputCodes
