#pragma once

#include <QString>

// The settings as they stand in Settings.ini: plain text, exactly as written or read. The eight of
// the settings panel come first; when messages may show follows them, and how they show after that.
struct SettingsValues
{
    QString showTime;
    QString invertal;
    QString color;
    QString font;
    QString fontSize;
    QString location;
    QString autoStart;
    QString options;
    QString pauseUntil;
    QString quietFrom;
    QString quietTo;
    QString showDays;
    QString holdBackFullScreen;
    QString holdBackIdleMinutes;
    QString outline;
    QString outlineColor;
    QString shadow;
    QString shadowColor;
    QString fadeMs;
    QString screen;
    QString order;
    QString announce;

    bool operator==(const SettingsValues &) const = default;
};

// Settings.ini: section "Settings", keys ShowTime, Invertal, Color, Font, FontSize, Location,
// AutoStart, Options, PauseUntil, QuietFrom, QuietTo, ShowDays, HoldBackFullScreen,
// HoldBackIdleMinutes, Outline, OutlineColor, Shadow, ShadowColor, FadeMs, Screen, Order and
// Announce, read and written in that order.
class SettingsFile final
{
public:
    explicit SettingsFile(QString path);

    QString path() const { return m_path; }

    // A missing file or key reads as a null string; a key with an empty value as an empty one.
    SettingsValues load() const;
    // Writes all the keys in one replacement of the file; other lines of the file stay. Gives false
    // when the file could not be written, which leaves it as it was.
    bool save(const SettingsValues &values) const;

private:
    QString m_path;
};
