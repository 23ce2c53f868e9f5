/*
 * Describes the button to assistive technology. Its name comes from the caption without the
 * access-key marker, and its pressed, checked and default flags come from the button's state. It
 * offers one press action, which runs TaviButton::press through the event loop. Each query reads
 * the button afresh, so nothing is cached here.
 */
#include "tavibuttonaccessible.h"

#include "tavibutton.h"

#include <QKeySequence>

namespace {

// The caption as it is read out: the access-key marker "&" dropped, "&&" a plain "&".
QString withoutAccessKeyMarker(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // A '&' skips to the next character and keeps it, so "Save && &Exit" reads "Save & Exit";
        // a trailing lone '&' is kept.
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        text += caption.at(i);
    }
    return text.trimmed();
}

} // namespace

TaviButtonAccessible::TaviButtonAccessible(TaviButton *button)
    : QAccessibleWidget(button, QAccessible::Button)
{}

TaviButton *TaviButtonAccessible::button() const
{
    return static_cast<TaviButton *>(widget());
}

QString TaviButtonAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        // An accessible name set on the widget wins over the caption.
        return widget()->accessibleName().isEmpty() ? withoutAccessKeyMarker(button()->Caption())
                                                    : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? widget()->toolTip()
                                                           : widget()->accessibleDescription();
    case QAccessible::Accelerator:
        return button()->AccessKey().isNull()
                   ? QString()
                   : QKeySequence(Qt::ALT | button()->AccessKey().toUpper().unicode())
                         .toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(kind);
    }
}

QAccessible::State TaviButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // A checked two-state button reads as pressed even when its drawn state is not Down.
    state.pressed =
        button()->State() == ButtonState::Down || (button()->CheckBoxMode() && button()->Value());
    if (button()->CheckBoxMode()) {
        state.checkable = true;
        state.checked = button()->Value();
    }
    state.defaultButton = button()->ShownAsDefault();
    return state;
}

QStringList TaviButtonAccessible::actionNames() const
{
    QStringList names;
    // A disabled button offers no press action.
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void TaviButtonAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        // From the event loop, as Qt's own buttons do: a click that opens a dialog would keep the
        // screen reader waiting for its answer until the dialog closed.
        QMetaObject::invokeMethod(button(), &TaviButton::press, Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList TaviButtonAccessible::keyBindingsForAction(const QString &actionName) const
{
    // The press action lists the Alt shortcut only when the caption has an access key.
    if (actionName == pressAction() && !button()->AccessKey().isNull())
        return {text(QAccessible::Accelerator)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
