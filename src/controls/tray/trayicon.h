#pragma once

#include "controls/kit/savedform.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

class PropertyBag;
class QMenu;

// One icon in the notification area, with its tooltip and balloon, turning what the platform
// reports about the icon into mouse events: MouseDown with button 1 (left) or 2 (right),
// MouseUp, DblClick and MouseMove.
class TrayIcon final : public QObject
{
    Q_OBJECT
    // The stored properties, which the saved form reads and writes. Through the property system
    // they read and write the stored value alone, as loading and saving do; code changes them
    // through the setters below.
    // The icon as saved: nothing at all when there is none; loading nothing keeps the icon.
    Q_PROPERTY(QVariant Icon READ savedIcon WRITE loadIcon)
    Q_PROPERTY(QString Tooltip MEMBER m_tooltip)
    Q_PROPERTY(QString BaloonTitle MEMBER m_baloonTitle)
    Q_PROPERTY(QString BaloonText MEMBER m_baloonText)
    Q_PROPERTY(int BaloonIcon MEMBER m_baloonIcon)

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    bool Tray() const { return m_tray; }
    // True puts the icon (with the current tooltip) into the notification area; false removes it.
    void setTray(bool tray);

    QIcon Icon() const { return m_icon; }
    // Changes the shown icon at once when it is in the notification area.
    void setIcon(const QIcon &icon);

    // The texts reach the notification area with the next time the icon is put there.
    QString Tooltip() const { return m_tooltip; }
    void setTooltip(const QString &tooltip);
    QString BaloonTitle() const { return m_baloonTitle; }
    void setBaloonTitle(const QString &title);
    QString BaloonText() const { return m_baloonText; }
    void setBaloonText(const QString &text);
    // 0 none, 1 information, 2 warning, 3 error.
    int BaloonIcon() const { return m_baloonIcon; }
    void setBaloonIcon(int icon);

    // Shows the balloon when the icon is in the notification area.
    void Showtip();

    // The menu the icon opens on a right click. It is attached to the icon, so that the
    // notification area shows it: an XEmbed tray by the program's popping it up, a
    // StatusNotifierItem host (KDE, XFCE, GNOME's AppIndicator extension, waybar) from the copy
    // the program exports over D-Bus. The icon does not own it.
    QMenu *contextMenu() const;
    void setContextMenu(QMenu *menu);

    // The saved form: keys "icon", "tooltip", "baloontitle", "baloontext", "baloonicon"; a value
    // equal to its default is not written.
    void readProperties(const PropertyBag &bag);
    void writeProperties(PropertyBag &bag) const;

    // What the platform reported about the icon, as events.
    void handleActivation(QSystemTrayIcon::ActivationReason reason);

    // The icon as the platform holds it: visible while it is in the notification area.
    const QSystemTrayIcon &platformIcon() const { return *m_platform; }

signals:
    void MouseDown(int button);
    void MouseUp(int button);
    void DblClick();
    void MouseMove();
    // A saved property was set; the key names it.
    void propertyChanged(const QString &key);

private:
    static SavedForm savedForm();
    QVariant savedIcon() const;
    void loadIcon(const QVariant &icon);

    bool m_tray = false;
    QIcon m_icon;
    QString m_tooltip = QStringLiteral("Tool Tip");
    QString m_baloonTitle = QStringLiteral("Title");
    QString m_baloonText = QStringLiteral("Text for information");
    int m_baloonIcon = 0;
    QSystemTrayIcon *m_platform;
};
