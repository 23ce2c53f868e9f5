#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

// A top-level window of the program's own (a plain widget, not a dialog or main window), which
// assistive technology would otherwise take for a mere filler.
class WindowAccessible final : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {}
};

// Installs, once for the program, the factory that hands assistive technology an `Interface` for
// each widget of class `Widget` (the widget's own class, not one derived from it).
template<typename Widget, typename Interface>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(
            [](const QString &className, QObject *object) -> QAccessibleInterface * {
                if (className == QLatin1String(Widget::staticMetaObject.className()))
                    return new Interface(static_cast<Widget *>(object));
                return nullptr;
            });
        return true;
    }();
    Q_UNUSED(installed)
}
