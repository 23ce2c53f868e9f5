#pragma once

#include <QAccessibleWidget>

class UpDown;

// What assistive technology knows of an UpDown: a spin button with its value and range, whose two
// arrows ("Increase", "Decrease") are buttons of their own.
class UpDownAccessible final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit UpDownAccessible(UpDown *upDown);

    void *interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    UpDown *upDown() const;
};
