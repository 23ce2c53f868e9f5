/*
 * Presents an UpDown to assistive technology as a spin box with a value interface. Value and range
 * are read straight from the widget, and writes go through UpDown::setValue, which refuses values
 * outside the range.
 */
#include "updownaccessible.h"

#include "updown.h"

UpDownAccessible::UpDownAccessible(UpDown *upDown)
    : QAccessibleWidget(upDown, QAccessible::SpinBox)
{}

UpDown *UpDownAccessible::upDown() const
{
    return static_cast<UpDown *>(widget());
}

void *UpDownAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant UpDownAccessible::currentValue() const
{
    return upDown()->value();
}

void UpDownAccessible::setCurrentValue(const QVariant &value)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    // A value that does not convert to an integer is ignored.
    if (ok)
        upDown()->setValue(number);
}

QVariant UpDownAccessible::maximumValue() const
{
    return upDown()->maximum();
}

QVariant UpDownAccessible::minimumValue() const
{
    return upDown()->minimum();
}

QVariant UpDownAccessible::minimumStepSize() const
{
    return 1;
}
