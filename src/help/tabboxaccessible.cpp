/*
 * Exposes a TabBox to assistive technology as a page tab named by its caption with surrounding
 * blank lines trimmed, whose Press action emits the box's clicked signal.
 */
#include "tabboxaccessible.h"

#include "tabbox.h"

#include <QLabel>

TabBoxAccessible::TabBoxAccessible(TabBox *box)
    : QAccessibleWidget(box, QAccessible::PageTab)
{}

QString TabBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return static_cast<const TabBox *>(widget())->label()->text().trimmed();
    return QAccessibleWidget::text(kind);
}

QStringList TabBoxAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TabBoxAccessible::doAction(const QString &actionName)
{
    // Queued, so clicked() is emitted from the event loop after doAction has returned, not inside
    // the accessibility call.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(static_cast<TabBox *>(widget()), &TabBox::clicked,
                                  Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}
