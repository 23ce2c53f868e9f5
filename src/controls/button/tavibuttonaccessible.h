#pragma once

#include <QAccessibleWidget>

class TaviButton;

// What assistive technology (a screen reader, a switch device) knows of a TaviButton: a button
// named by its caption, described by its tooltip, that can be pressed and focused, and that is
// checkable in check-box mode.
class TaviButtonAccessible final : public QAccessibleWidget
{
public:
    explicit TaviButtonAccessible(TaviButton *button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    TaviButton *button() const;
};
