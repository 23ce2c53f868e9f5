#pragma once

#include <QObject>

#include <optional>

// What the desktop says about whether the user can be shown a message: whether the active window
// is full-screen, whether the screen is locked, how long the user has been idle. The display asks
// when a message is due; only while a message waits for one of these to end does the desktop
// watch for it, and then says changed() once something the answer depends on may have changed.
class DesktopState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool activeWindowFullScreen() = 0;
    virtual bool screenLocked() = 0;
    // How long no key was pressed and the pointer did not move; nothing when the desktop does not
    // say.
    virtual std::optional<qint64> idleMs() = 0;

    enum class Watch {
        Nothing,
        FullScreen, // the active window, and its full-screen state
        Presence,   // the user coming back, and the screen being unlocked
    };
    virtual void watch(Watch what) = 0;

signals:
    void changed();
};

// A desktop that tells nothing: never full-screen, never locked, idle unknown.
class PlainDesktop final : public DesktopState
{
    Q_OBJECT

public:
    using DesktopState::DesktopState;

    bool activeWindowFullScreen() override { return false; }
    bool screenLocked() override { return false; }
    std::optional<qint64> idleMs() override { return std::nullopt; }
    void watch(Watch) override {}
};
