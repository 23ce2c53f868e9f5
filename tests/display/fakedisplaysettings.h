/*
 * A DisplaySettings whose every getter returns a public field, so a test changes what the display
 * cycle reads just by assigning the field, even while the cycle runs. The interval, show time and
 * font size are held as text, as a form box would hold them, so a test can also give text that is
 * not a number.
 */
#pragma once

#include "settings/displaysettings.h"

// Settings a test sets directly.
struct FakeDisplaySettings final : DisplaySettings
{
    MessageKind kind = MessageKind::Emphasis;
    QString interval = QStringLiteral("0");
    QString showTime = QStringLiteral("0");
    QString font = QStringLiteral("DejaVu Sans");
    QString fontSize = QStringLiteral("17");
    quint32 rgb = 0x0000ff;
    int where = 1;
    WhenSettings when;
    ShowSettings show;

    MessageKind displayKind() const override { return kind; }
    QString intervalText() const override { return interval; }
    QString showTimeText() const override { return showTime; }
    QString fontName() const override { return font; }
    QString fontSizeText() const override { return fontSize; }
    quint32 color() const override { return rgb; }
    int location() const override { return where; }
    WhenSettings whenSettings() const override { return when; }
    ShowSettings showSettings() const override { return show; }
};
