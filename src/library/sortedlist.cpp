#include "sortedlist.h"

#include <algorithm>

namespace SortedList {

namespace {

// Puts the range in list order, stably. A range that is in order already costs one comparison
// per entry; one in reverse order two, and its equal entries keep the order they came in.
template<typename It, typename TextOf>
void sortRange(It first, It last, TextOf textOf)
{
    if (last - first < 2)
        return;
    const QCollator order = collator();
    const auto compare = [&](const auto &a, const auto &b) {
        return order.compare(textOf(a), textOf(b));
    };
    const auto before = [&](const auto &a, const auto &b) {
        return compare(a, b) < 0;
    };
    const auto after = [&](const auto &a, const auto &b) {
        return compare(a, b) > 0;
    };
    if (std::is_sorted(first, last, before))
        return;
    if (std::is_sorted(first, last, after)) {
        // Turned round, each run of equal entries is back to front: turn those back.
        std::reverse(first, last);
        for (It run = first; run != last;) {
            It end = std::next(run);
            while (end != last && compare(*run, *end) == 0)
                ++end;
            std::reverse(run, end);
            run = end;
        }
        return;
    }
    std::stable_sort(first, last, before);
}

} // namespace

QCollator collator()
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QStringList sorted(QStringList texts)
{
    sortRange(texts.begin(), texts.end(), [](const QString &text) { return QStringView(text); });
    return texts;
}

QList<qsizetype> order(const QStringList &texts)
{
    QList<qsizetype> positions(texts.size());
    for (qsizetype i = 0; i < positions.size(); ++i)
        positions[i] = i;
    sortRange(positions.begin(), positions.end(),
              [&texts](qsizetype i) { return QStringView(texts.at(i)); });
    return positions;
}

qsizetype insertPosition(const QStringList &sortedTexts, const QString &text)
{
    return insertPosition(
        sortedTexts.size(), [&sortedTexts](qsizetype row) { return sortedTexts.at(row); }, text);
}

} // namespace SortedList
