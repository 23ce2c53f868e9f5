/*
 * Wraps a QSystemTrayIcon, created as a child, and keeps the icon, tooltip and balloon settings
 * itself, passing them to the platform icon when it is shown. Each setter stores a value and emits
 * propertyChanged with that property's saved key. The saved form reads and writes the same values
 * through Qt properties, which go straight to the members and emit nothing. Platform activations
 * become MouseDown and MouseUp pairs or DblClick.
 */
#include "controls/tray/trayicon.h"

#include "controls/kit/propertybag.h"

namespace {

const QString DefaultTooltip = QStringLiteral("Tool Tip");
const QString DefaultTitle = QStringLiteral("Title");
const QString DefaultText = QStringLiteral("Text for information");

// Balloon icon numbers 1, 2 and 3 become information, warning and critical; 0 and any other number
// show no icon.
QSystemTrayIcon::MessageIcon balloonIcon(int kind)
{
    switch (kind) {
    case 1:
        return QSystemTrayIcon::Information;
    case 2:
        return QSystemTrayIcon::Warning;
    case 3:
        return QSystemTrayIcon::Critical;
    default:
        return QSystemTrayIcon::NoIcon;
    }
}

} // namespace

TrayIcon::TrayIcon(QObject *parent)
    : QObject(parent)
    , m_platform(new QSystemTrayIcon(this))
{
    connect(m_platform, &QSystemTrayIcon::activated, this, &TrayIcon::handleActivation);
}

TrayIcon::~TrayIcon()
{
    // The platform icon is hidden before it is destroyed along with this object.
    setTray(false);
}

void TrayIcon::setTray(bool tray)
{
    if (tray) {
        m_platform->setIcon(m_icon);
        m_platform->setToolTip(m_tooltip);
        m_platform->show();
    } else {
        m_platform->hide();
    }
    m_tray = tray;
}

void TrayIcon::setIcon(const QIcon &icon)
{
    m_icon = icon;
    if (m_tray)
        m_platform->setIcon(m_icon);
    emit propertyChanged(QStringLiteral("icon"));
}

void TrayIcon::setTooltip(const QString &tooltip)
{
    m_tooltip = tooltip;
    emit propertyChanged(QStringLiteral("tooltip"));
}

void TrayIcon::setBaloonTitle(const QString &title)
{
    m_baloonTitle = title;
    emit propertyChanged(QStringLiteral("baloontitle"));
}

void TrayIcon::setBaloonText(const QString &text)
{
    m_baloonText = text;
    emit propertyChanged(QStringLiteral("baloontext"));
}

void TrayIcon::setBaloonIcon(int icon)
{
    m_baloonIcon = icon;
    emit propertyChanged(QStringLiteral("baloonicon"));
}

void TrayIcon::Showtip()
{
    // While the icon is out of the notification area the call does nothing.
    if (m_tray)
        m_platform->showMessage(m_baloonTitle, m_baloonText, balloonIcon(m_baloonIcon));
}

QMenu *TrayIcon::contextMenu() const
{
    return m_platform->contextMenu();
}

void TrayIcon::setContextMenu(QMenu *menu)
{
    m_platform->setContextMenu(menu);
}

// The stored properties in the order they are written, with their saved keys.
SavedForm TrayIcon::savedForm()
{
    // Each default matches the member's starting value, so a new icon writes nothing. The Icon
    // default is an invalid QVariant, which is what savedIcon returns for a null icon.
    return {
        {QStringLiteral("icon"), "Icon", QVariant()},
        {QStringLiteral("tooltip"), "Tooltip", DefaultTooltip},
        {QStringLiteral("baloontitle"), "BaloonTitle", DefaultTitle},
        {QStringLiteral("baloontext"), "BaloonText", DefaultText},
        {QStringLiteral("baloonicon"), "BaloonIcon", 0},
    };
}

void TrayIcon::readProperties(const PropertyBag &bag)
{
    readSavedForm(*this, savedForm(), bag);
}

void TrayIcon::writeProperties(PropertyBag &bag) const
{
    writeSavedForm(*this, savedForm(), bag);
}

QVariant TrayIcon::savedIcon() const
{
    return m_icon.isNull() ? QVariant() : QVariant(m_icon);
}

void TrayIcon::loadIcon(const QVariant &icon)
{
    if (icon.canConvert<QIcon>())
        m_icon = icon.value<QIcon>();
}

void TrayIcon::handleActivation(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // A single click is reported as a left press followed by a release, and a context request
        // as a right press and release.
        emit MouseDown(1);
        emit MouseUp(1);
        break;
    case QSystemTrayIcon::Context:
        emit MouseDown(2);
        emit MouseUp(2);
        break;
    case QSystemTrayIcon::DoubleClick:
        emit DblClick();
        break;
    // Middle clicks and unknown reasons raise no event.
    case QSystemTrayIcon::MiddleClick:
    case QSystemTrayIcon::Unknown:
        break;
    }
}
