#pragma once

#include <QString>
#include <QStringList>

class QListWidget;

// The library's lists keep their entries in alphabetical order without regard to case, whatever
// the order they are added in.
namespace SortedList {

// Adds an entry with the text at its place, after the entries that compare equal, and gives its
// row.
int insertText(QListWidget &list, const QString &text);

// The texts in the lists' order; equal texts keep the order they came in.
QStringList sorted(QStringList texts);

// Replaces the list's entries with the texts, sorted.
void fill(QListWidget &list, const QStringList &texts);

} // namespace SortedList
