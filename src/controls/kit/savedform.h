#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class PropertyBag;
class QObject;

// One stored property of a control: its key in the saved form, the Qt property (a Q_PROPERTY of
// the control) that holds it, and the value it takes when the saved form has none. A value equal
// to its default is not written.
struct SavedProperty
{
    QString key;
    const char *property;
    QVariant defaultValue;
};

// A control's saved form: its stored properties in the order they are written.
using SavedForm = QList<SavedProperty>;

// Sets every property of the form on the control, in the form's order, to the value the bag
// holds under its key (its default when the bag has none).
void readSavedForm(QObject &control, const SavedForm &form, const PropertyBag &bag);
// Writes every property of the form into the bag, in the form's order; values equal to their
// defaults are left out.
void writeSavedForm(const QObject &control, const SavedForm &form, PropertyBag &bag);
