#pragma once

#include "prompter.h"

class QWidget;

// The prompter of a real run: QMessageBox with plain text, QColorDialog and QFontDialog. Each box
// belongs to the program's window in front (the dialog open, or the window the user works in),
// so it stands over that window and not behind it; it is modal to that window alone, so the
// notification icon goes on answering while it is up.
class MessageBoxPrompter final : public Prompter
{
public:
    explicit MessageBoxPrompter(QWidget *parent = nullptr)
        : m_parent(parent)
    {}

    // The window a box belongs to when no window of the program is in front.
    void setParent(QWidget *parent) { m_parent = parent; }
    // The window the next box belongs to.
    QWidget *boxParent() const;

    Answer ask(const Message &message) override;
    std::optional<quint32> chooseColor(quint32 initial) override;
    std::optional<FontChoice> chooseFont(const QString &family, double pointSize) override;

private:
    QWidget *m_parent;
};
