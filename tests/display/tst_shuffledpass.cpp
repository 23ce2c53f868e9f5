#include "display/shuffledpass.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

QStringList numbered(int count)
{
    QStringList messages;
    for (int i = 1; i <= count; ++i)
        messages.append(QStringLiteral("M%1").arg(i));
    return messages;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// A shuffled pass through the queue: every message once, in an order of its own, never beginning
// with the message shown just before it.
class TestShuffledPass final : public QObject
{
    Q_OBJECT

private slots:
    void aPassIsAPermutation_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("previous");
        QTest::newRow("ten, none before") << numbered(10) << QString();
        QTest::newRow("ten, one of them before") << numbered(10) << QStringLiteral("M4");
        QTest::newRow("two") << numbered(2) << QStringLiteral("M1");
        QTest::newRow("one") << numbered(1) << QStringLiteral("M1");
        QTest::newRow("none") << QStringList() << QStringLiteral("M1");
        // The same line twice is two messages, each shown once a pass.
        QTest::newRow("a line twice")
            << QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}
            << QStringLiteral("A");
        QTest::newRow("only the previous one")
            << QStringList{QStringLiteral("A"), QStringLiteral("A")} << QStringLiteral("A");
    }

    void aPassIsAPermutation()
    {
        QFETCH(QStringList, messages);
        QFETCH(QString, previous);
        const std::optional<QString> before =
            previous.isNull() ? std::nullopt : std::optional<QString>(previous);
        const bool canAvoid =
            messages.size() >= 2 &&
            std::any_of(messages.cbegin(), messages.cend(),
                        [&previous](const QString &message) { return message != previous; });
        QSet<QString> firsts;
        QSet<QStringList> orders;
        for (quint32 seed = 1; seed <= 200; ++seed) {
            QRandomGenerator random(seed);
            const QStringList pass = shuffledPass(messages, random, before);
            QCOMPARE(sorted(pass), sorted(messages));
            if (before && canAvoid)
                QVERIFY2(pass.first() != previous, qPrintable(pass.join(u',')));
            if (!pass.isEmpty())
                firsts.insert(pass.first());
            orders.insert(pass);
        }
        // Every message but the previous one comes first now and then, and the orders vary.
        const QSet<QString> distinct(messages.cbegin(), messages.cend());
        const qsizetype possibleFirsts =
            canAvoid && before ? distinct.size() - (distinct.contains(previous) ? 1 : 0)
                               : distinct.size();
        QCOMPARE(firsts.size(), possibleFirsts);
        if (messages.size() >= 4)
            QVERIFY(orders.size() > 100);
    }

    // Pass after pass, as the display draws them: no message twice in a row, none twice a pass.
    void passAfterPass()
    {
        const QStringList messages = numbered(5);
        QRandomGenerator random(17);
        std::optional<QString> previous;
        for (int pass = 0; pass < 500; ++pass) {
            const QStringList order = shuffledPass(messages, random, previous);
            QCOMPARE(QSet<QString>(order.cbegin(), order.cend()).size(), messages.size());
            if (previous)
                QVERIFY(order.first() != *previous);
            previous = order.last();
        }
    }

    // The same seed, the same order: a test can rely on it.
    void aSeedGivesItsOrder()
    {
        QRandomGenerator first(42);
        QRandomGenerator second(42);
        QCOMPARE(shuffledPass(numbered(20), first, std::nullopt),
                 shuffledPass(numbered(20), second, std::nullopt));
    }
};

QTEST_GUILESS_MAIN(TestShuffledPass)
#include "tst_shuffledpass.moc"
