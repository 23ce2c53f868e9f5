#pragma once

#include <QAccessibleWidget>

class FlashWindow;

// What assistive technology knows of the flash window. While messages are told to screen readers
// (the Announce setting), it is an alert whose name is the message shown, which a screen reader
// speaks as it appears; otherwise the plain window it always was.
class FlashWindowAccessible final : public QAccessibleWidget
{
public:
    explicit FlashWindowAccessible(FlashWindow *window);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;

private:
    const FlashWindow *flashWindow() const;
};
