#pragma once

#include <QObject>

#include <optional>

// The desktop's screen saver on the session bus (org.freedesktop.ScreenSaver, which KDE, XFCE and
// others provide): whether it is active (the screen locked or blanked) and how long the session
// has been idle. Reached only when first asked; every call waits a quarter of a second at most.
class ScreenSaverBus final : public QObject
{
    Q_OBJECT

public:
    explicit ScreenSaverBus(QObject *parent = nullptr);

    // Nothing when no screen saver answers.
    std::optional<bool> active();
    std::optional<qint64> idleMs();

    // While on, activeChanged() says when the screen saver comes or goes.
    void watch(bool on);

signals:
    void activeChanged();

private slots:
    void onActiveChanged(bool active);

private:
    bool connected();

    bool m_watching = false;
};
