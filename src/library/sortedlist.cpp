#include "sortedlist.h"

#include <QCollator>
#include <QListWidget>

#include <algorithm>

namespace SortedList {

namespace {

QCollator listCollator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

int insertText(QListWidget &list, const QString &text)
{
    const QCollator collator = listCollator();
    int row = list.count();
    while (row > 0 && collator.compare(list.item(row - 1)->text(), text) > 0)
        --row;
    list.insertItem(row, text);
    return row;
}

QStringList sorted(QStringList texts)
{
    const QCollator collator = listCollator();
    std::stable_sort(texts.begin(), texts.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return texts;
}

void fill(QListWidget &list, const QStringList &texts)
{
    list.clear();
    list.addItems(sorted(texts));
}

} // namespace SortedList
