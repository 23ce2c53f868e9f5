#pragma once

#include <QString>

struct SettingsValues;

// How a message shows: an outline and a drop shadow around its letters, a fade in and out, the
// screen it goes to and the order of the queue. Read from and written to Settings.ini as text; a
// value that is missing or cannot be read is the default, and is written cleanly at the next save.
// The defaults show bare letters on the primary screen, in file order, told to no screen reader.
struct ShowSettings
{
    static constexpr int MaxOutline = 50;
    static constexpr int MaxShadow = 50;
    static constexpr int MaxFadeMs = 5000;

    enum class Screen {
        Primary,
        Mouse, // the screen under the mouse pointer when the message shows
        All,   // every screen at once
        Named, // the screen named screenName; the primary one while it is absent
    };
    enum class Order { InOrder, Shuffled };

    int outline = 0;          // pixels around every letter; 0: none
    quint32 outlineColor = 0; // 0x00BBGGRR, as the letters' colour: black
    int shadow = 0;           // pixels the shadow lies right of and below the letters; 0: none
    quint32 shadowColor = 0;
    int fadeMs = 0; // the fade in and out, where the desktop composites windows; 0: none
    Screen screen = Screen::Primary;
    QString screenName;
    Order order = Order::InOrder;
    // Each message shown is also told to assistive technology, for a screen reader to speak.
    bool announce = false;

    // From the values the file holds (Outline, OutlineColor, Shadow, ShadowColor, FadeMs, Screen,
    // Order, Announce), and back into them.
    static ShowSettings fromFile(const SettingsValues &values);
    void toFile(SettingsValues &values) const;

    bool operator==(const ShowSettings &) const = default;
};
