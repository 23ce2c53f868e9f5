/*
 * Shows a list of texts through a TextListModel and reports a change of the current row as a plain
 * row number. The m_quiet flag stops that report while setTexts replaces the rows, so a reload
 * never reads as a user's choice. Every change of the current row goes through select.
 */
#include "messagelist.h"

#include "library/textlistmodel.h"

#include <QScopedValueRollback>

MessageList::MessageList(QWidget *parent, const QString &name, QRect place)
    : QListView(parent)
    , m_model(new TextListModel(this))
{
    setObjectName(name);
    setGeometry(place);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of the same height: the view needs no row's size but the first.
    setUniformItemSizes(true);
    setModel(m_model);
    // The lambda turns the selection model's index into a row, with -1 for no row, and stays
    // silent while m_quiet is set.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_quiet)
                    emit currentRowChanged(current.isValid() ? current.row() : -1);
            });
}

const QStringList &MessageList::texts() const
{
    return m_model->texts();
}

int MessageList::count() const
{
    return m_model->rowCount();
}

int MessageList::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString MessageList::currentText() const
{
    // With no current row this asks for row -1, and TextListModel::text then gives an empty
    // string.
    return m_model->text(currentRow());
}

void MessageList::setTexts(QStringList texts, int currentRow)
{
    // The rollback puts m_quiet back on every way out, a thrown exception included.
    const QScopedValueRollback quiet(m_quiet, true);
    m_model->setTexts(std::move(texts));
    select(currentRow);
}

void MessageList::setCurrentRow(int row)
{
    select(row);
}

void MessageList::select(int row)
{
    const QModelIndex index = m_model->index(row, 0);
    // Any row outside 0 to count()-1, -1 included, clears both the selection and the current
    // index.
    if (!index.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}
