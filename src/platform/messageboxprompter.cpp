/*
 * Shows the program's prompts as Qt dialogs: plain-text message boxes with OK or Yes/No, a colour
 * picker and a font picker. Each method builds its dialog on the stack with boxParent() as owner,
 * makes it window-modal when it has an owner, runs it with exec() and turns the result into the
 * Prompter's answer types. A cancelled picker gives nothing.
 */
#include "messageboxprompter.h"

#include "colorvalue.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information:
        return QMessageBox::Information;
    case Prompter::Icon::Question:
        return QMessageBox::Question;
    case Prompter::Icon::Exclamation:
        return QMessageBox::Warning;
    case Prompter::Icon::Critical:
        return QMessageBox::Critical;
    case Prompter::Icon::None:
        break;
    }
    // Icon::None, and any value the switch does not name, ends up here as NoIcon.
    return QMessageBox::NoIcon;
}

// Modal to the window it belongs to (and the windows below that), not to the whole program.
void makeWindowModal(QWidget &box)
{
    // A box without a parent keeps its default modality; only one with a parent is limited to that
    // parent's window.
    if (box.parentWidget())
        box.setWindowModality(Qt::WindowModal);
}

} // namespace

QWidget *MessageBoxPrompter::boxParent() const
{
    // The modal dialog comes first, so a box opened from a dialog stands over that dialog.
    // m_parent, which may be null, is used only when no window of the program is active.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return m_parent;
}

Prompter::Answer MessageBoxPrompter::ask(const Message &message)
{
    QMessageBox box(boxIcon(message.icon), message.title, message.text, QMessageBox::NoButton,
                    boxParent());
    makeWindowModal(box);
    // Plain text, so a message holding '<' or markup is shown exactly as typed.
    box.setTextFormat(Qt::PlainText);
    if (message.rightToLeft)
        box.setLayoutDirection(Qt::RightToLeft);
    if (message.buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Enter picks defaultAnswer; any answer other than Yes makes No the default.
        box.setDefaultButton(message.defaultAnswer == Answer::Yes ? QMessageBox::Yes
                                                                  : QMessageBox::No);
        // Escape counts as No.
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
}

std::optional<quint32> MessageBoxPrompter::chooseColor(quint32 initial)
{
    QColorDialog dialog(ColorValue::toColor(initial), boxParent());
    makeWindowModal(dialog);
    // Cancel, or an accepted colour that is not valid, gives nothing instead of a colour.
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return ColorValue::fromColor(dialog.selectedColor());
}

std::optional<Prompter::FontChoice> MessageBoxPrompter::chooseFont(const QString &family,
                                                                   double pointSize)
{
    QFont initial(family);
    // A point size of zero or less keeps the font's default size, so a caller without a stored
    // size can pass 0.
    if (pointSize > 0)
        initial.setPointSizeF(pointSize);
    QFontDialog dialog(initial, boxParent());
    makeWindowModal(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont font = dialog.selectedFont();
    // Only family, size, bold and italic go back; any other attribute chosen in the dialog is
    // dropped.
    return FontChoice{font.family(), font.pointSizeF(), font.bold(), font.italic()};
}
