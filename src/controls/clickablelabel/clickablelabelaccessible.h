#pragma once

#include <QAccessibleWidget>

class ClickableLabel;

// What assistive technology knows of a ClickableLabel: a button (or link) named for what it
// chooses (its accessible name, or the label it is the buddy of), whose value is what it shows,
// pressed as a click.
class ClickableLabelAccessible final : public QAccessibleWidget
{
public:
    explicit ClickableLabelAccessible(ClickableLabel *label);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
