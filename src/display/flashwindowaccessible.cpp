/*
 * Reports the flash window to assistive technology as an alert named by its message while it
 * announces, otherwise as the plain widget.
 */
#include "flashwindowaccessible.h"

#include "flashwindow.h"

FlashWindowAccessible::FlashWindowAccessible(FlashWindow *window)
    : QAccessibleWidget(window, QAccessible::Window)
{}

const FlashWindow *FlashWindowAccessible::flashWindow() const
{
    // The cast holds because the constructor takes only a FlashWindow.
    return static_cast<const FlashWindow *>(widget());
}

QAccessible::Role FlashWindowAccessible::role() const
{
    return flashWindow()->announces() ? QAccessible::AlertMessage : QAccessible::Window;
}

QString FlashWindowAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && flashWindow()->announces())
        return flashWindow()->message();
    return QAccessibleWidget::text(kind);
}
