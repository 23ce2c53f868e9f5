/*
 * Exposes a ClickableLabel to assistive technology as a button or a link, according to its kind,
 * with valueText() as its value. The press action is offered only while the label is enabled.
 * Pressing queues click() on the event loop, and every other action goes to QAccessibleWidget.
 */
#include "controls/clickablelabel/clickablelabelaccessible.h"

#include "controls/clickablelabel/clickablelabel.h"

ClickableLabelAccessible::ClickableLabelAccessible(ClickableLabel *label)
    : QAccessibleWidget(label, label->kind() == ClickableLabel::Kind::Link ? QAccessible::Link
                                                                           : QAccessible::Button)
{}

QString ClickableLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return static_cast<const ClickableLabel *>(widget())->valueText();
    return QAccessibleWidget::text(kind);
}

QStringList ClickableLabelAccessible::actionNames() const
{
    QStringList names;
    // Press comes first, ahead of the base class's actions.
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void ClickableLabelAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        // From the event loop: the dialog it opens must not hold up the answer.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<ClickableLabel *>(widget()),
                                      &ClickableLabel::click, Qt::QueuedConnection);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}
