/*
 * Holds the rows of a flat, read-only list of texts for a view. It offers no editable flag, and
 * setTexts replaces all rows in a single model reset.
 */
#include "textlistmodel.h"

TextListModel::TextListModel(QObject *parent)
    : QAbstractListModel(parent)
{}

int TextListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child level, and a flat list has none.
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant TextListModel::data(const QModelIndex &index, int role) const
{
    // Indexes of another model, invalid indexes and indexes below a parent all give an empty
    // variant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_texts.at(index.row());
    return {};
}

Qt::ItemFlags TextListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void TextListModel::setTexts(QStringList texts)
{
    // A reset drops the view's current index and selection, which MessageList sets again
    // afterwards.
    beginResetModel();
    m_texts = std::move(texts);
    endResetModel();
}
