#include "tabboxaccessible.h"

#include "tabbox.h"

#include <QLabel>

namespace {

QAccessibleInterface *makeInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(TabBox::staticMetaObject.className()))
        return new TabBoxAccessible(static_cast<TabBox *>(object));
    return nullptr;
}

} // namespace

TabBoxAccessible::TabBoxAccessible(TabBox *box)
    : QAccessibleWidget(box, QAccessible::PageTab)
{}

void TabBoxAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&makeInterface);
        return true;
    }();
    Q_UNUSED(installed)
}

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
    if (actionName == pressAction())
        QMetaObject::invokeMethod(static_cast<TabBox *>(widget()), &TabBox::clicked,
                                  Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}
