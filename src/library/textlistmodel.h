#pragma once

#include <QAbstractListModel>
#include <QStringList>

// A list of texts for a list view, one row each, read only: the message lists. A view over it
// lays out and paints only the rows it shows, so a list of a million messages costs its texts
// and little more.
class TextListModel final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit TextListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    const QStringList &texts() const { return m_texts; }
    QString text(int row) const { return m_texts.value(row); }
    // Replaces every row.
    void setTexts(QStringList texts);
    void clear() { setTexts({}); }

private:
    QStringList m_texts;
};
