#pragma once

#include <QListView>
#include <QStringList>

class TextListModel;

// A list of messages in list order, one selected at most: a list view over the texts, which lays
// out and paints only the rows it shows, so that a category of a million messages fills in one
// go. It tells of a change of the current row as a list widget does.
class MessageList final : public QListView
{
    Q_OBJECT

public:
    MessageList(QWidget *parent, const QString &name, QRect place);

    const QStringList &texts() const;
    int count() const;
    // The current row, -1 when there is none.
    int currentRow() const;
    QString currentText() const;

    // Shows the texts, which are in list order already, with the given row current and selected
    // (-1: none). Not a change of the current row: nothing is told.
    void setTexts(QStringList texts, int currentRow = -1);
    void clear() { setTexts({}); }
    // Makes the row current and selected (-1: none), as a click on it would.
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    void select(int row);

    TextListModel *m_model;
    bool m_quiet = false;
};
