/*
 * Gives assistive technology the frame's trimmed caption as its name, unless the widget already
 * has an accessible name of its own.
 */
#include "orlaframesaccessible.h"

#include "orlaframes.h"

OrlaFramesAccessible::OrlaFramesAccessible(OrlaFrames *frame)
    : QAccessibleWidget(frame, QAccessible::Grouping)
{}

QString OrlaFramesAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const OrlaFrames *>(widget())->Caption().trimmed();
    return QAccessibleWidget::text(kind);
}
