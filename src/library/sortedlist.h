#pragma once

#include <QCollator>
#include <QList>
#include <QString>
#include <QStringList>

// The library's lists keep their entries in alphabetical order without regard to case, whatever
// the order they are added in. One collator serves a whole sort or search.
namespace SortedList {

// The collator of the lists: the platform's alphabetical order, ignoring case.
QCollator collator();

// The texts in the lists' order; equal texts keep the order they came in. Texts already in order,
// or in the reverse order (as the message files are written), are put in order in linear time.
QStringList sorted(QStringList texts);

// The same order as positions: entry i of the sorted list is texts[order(texts)[i]].
QList<qsizetype> order(const QStringList &texts);

// Where a text goes among `count` entries in list order (textAt(row) gives an entry's text):
// after the entries that compare equal. A binary search.
template<typename TextAt>
qsizetype insertPosition(qsizetype count, TextAt textAt, const QString &text)
{
    const QCollator order = collator();
    qsizetype low = 0;
    qsizetype high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (order.compare(text, textAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The same for a list held as texts.
qsizetype insertPosition(const QStringList &sortedTexts, const QString &text);

} // namespace SortedList
