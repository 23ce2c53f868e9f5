/*
 * Makes a plain-text label act as a button. A left release inside it, or Return, Enter or Space
 * with no modifier, emits activated through click(). It takes focus by Tab and by click, draws the
 * style's focus frame over the label's own painting, and tells assistive technology when its value
 * text changes.
 */
#include "controls/clickablelabel/clickablelabel.h"

#include "controls/clickablelabel/clickablelabelaccessible.h"
#include "controls/kit/accessiblefactory.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

ClickableLabel::ClickableLabel(QWidget *parent, Kind kind)
    : QLabel(parent)
    , m_kind(kind)
{
    // Plain text, so the shown value is not read as markup.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    installAccessibleFactory<ClickableLabel, ClickableLabelAccessible>();
}

void ClickableLabel::setValueText(const QString &value)
{
    if (value == m_valueText)
        return;
    m_valueText = value;
    // Reported only on a real change, with valueText(), which falls back to the label's text.
    QAccessibleValueChangeEvent changed(this, valueText());
    QAccessible::updateAccessibility(&changed);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Pressing and then dragging out before the release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        click();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // KeypadModifier lets the keypad's Enter count too.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's own focus mark, as every focusable control shows it.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}
