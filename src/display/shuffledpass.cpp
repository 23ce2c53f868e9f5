#include "shuffledpass.h"

#include <QList>
#include <QRandomGenerator>

QStringList shuffledPass(QStringList messages, QRandomGenerator &random,
                         const std::optional<QString> &previous)
{
    const int count = int(messages.size());
    int start = 0;
    if (count >= 2 && previous) {
        // The first is drawn from the messages other than the one just shown.
        QList<int> others;
        for (int i = 0; i < count; ++i) {
            if (messages.at(i) != *previous)
                others.append(i);
        }
        if (!others.isEmpty()) {
            messages.swapItemsAt(0, others.at(random.bounded(int(others.size()))));
            start = 1;
        }
    }
    // The rest in an order every one of its orders is as likely as (Fisher and Yates).
    for (int i = count - 1; i > start; --i)
        messages.swapItemsAt(i, start + random.bounded(i - start + 1));
    return messages;
}
