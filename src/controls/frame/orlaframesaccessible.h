#pragma once

#include <QAccessibleWidget>

class OrlaFrames;

// What assistive technology knows of an OrlaFrames: a grouping named by its caption, holding the
// controls inside it.
class OrlaFramesAccessible final : public QAccessibleWidget
{
public:
    explicit OrlaFramesAccessible(OrlaFrames *frame);

    QString text(QAccessible::Text kind) const override;
};
