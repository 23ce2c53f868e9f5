#pragma once

#include <QAccessibleWidget>

class TabBox;

// What assistive technology knows of a Help tab: a page tab named by its caption, opened by its
// Press action as by a click.
class TabBoxAccessible final : public QAccessibleWidget
{
public:
    explicit TabBoxAccessible(TabBox *box);

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
};
