#pragma once

#include <QLabel>

// A label that is also a command: it opens what it shows (a colour swatch opens the colour
// dialog, a font's name the font dialog). It takes a click, and the keyboard's focus, where Enter
// or Space work as the click; assistive technology sees a button named for what it chooses, with
// what it shows as its value.
class ClickableLabel final : public QLabel
{
    Q_OBJECT

public:
    // What it is to assistive technology: a button, or a link that opens an address.
    enum class Kind { Button, Link };

    explicit ClickableLabel(QWidget *parent = nullptr, Kind kind = Kind::Button);

    Kind kind() const { return m_kind; }

    // What assistive technology reads as the value: the label's text unless set.
    QString valueText() const { return m_valueText.isEmpty() ? text() : m_valueText; }
    void setValueText(const QString &value);

    // What a click does.
    void click() { emit activated(); }

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    QString m_valueText;
};
