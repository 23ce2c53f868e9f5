#include "controls/kit/savedform.h"

#include "controls/kit/propertybag.h"

#include <QMetaProperty>
#include <QObject>

namespace {

// The control's declared property of that name; a name the control does not declare is a slip
// in its table, and setting it would only add a dynamic property.
QMetaProperty declared(const QObject &control, const char *name)
{
    const QMetaObject *meta = control.metaObject();
    const int index = meta->indexOfProperty(name);
    Q_ASSERT_X(index >= 0, "SavedForm", name);
    return index >= 0 ? meta->property(index) : QMetaProperty();
}

} // namespace

void readSavedForm(QObject &control, const SavedForm &form, const PropertyBag &bag)
{
    for (const SavedProperty &entry : form) {
        if (const QMetaProperty property = declared(control, entry.property); property.isValid())
            property.write(&control, bag.read(entry.key, entry.defaultValue));
    }
}

void writeSavedForm(const QObject &control, const SavedForm &form, PropertyBag &bag)
{
    for (const SavedProperty &entry : form) {
        if (const QMetaProperty property = declared(control, entry.property); property.isValid())
            bag.write(entry.key, property.read(&control), entry.defaultValue);
    }
}
