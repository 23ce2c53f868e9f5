#include "controls/kit/savedform.h"

#include "controls/kit/propertybag.h"

#include <QObject>

void readSavedForm(QObject &control, const SavedForm &form, const PropertyBag &bag)
{
    for (const SavedProperty &entry : form)
        control.setProperty(entry.property, bag.read(entry.key, entry.defaultValue));
}

void writeSavedForm(const QObject &control, const SavedForm &form, PropertyBag &bag)
{
    for (const SavedProperty &entry : form) {
        Q_ASSERT_X(control.metaObject()->indexOfProperty(entry.property) >= 0, "writeSavedForm",
                   entry.property);
        bag.write(entry.key, control.property(entry.property), entry.defaultValue);
    }
}
