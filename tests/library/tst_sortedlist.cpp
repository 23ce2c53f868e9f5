/*
 * Tests SortedList, which orders texts alphabetically without regard to case through its collator
 * and keeps equal texts in the order they came in, and the read-only TextListModel that shows such
 * lists. sorted returns the texts in order, order returns the indexes that put them in order, and
 * insertPosition finds where a new text goes among sorted ones. Random lists are checked against
 * std::stable_sort using the same collator.
 */
#include "library/sortedlist.h"
#include "library/textlistmodel.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// The lists' order: alphabetical without regard to case, equal texts in the order they came in,
// whatever order the texts arrive in.
class TestSortedList final : public QObject
{
    Q_OBJECT

private slots:
    void sorts_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");
        const auto list = [](const char *words) {
            return QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts);
        };
        QTest::newRow("empty") << QStringList() << QStringList();
        QTest::newRow("one") << list("b") << list("b");
        QTest::newRow("in order") << list("apple Banana cherry") << list("apple Banana cherry");
        QTest::newRow("reversed") << list("cherry Banana apple") << list("apple Banana cherry");
        // A file the program wrote from the list a A b, last first: the equal texts come back in
        // the order they stand in the file, as any stable sort gives them.
        QTest::newRow("reversed, equal texts") << list("b A a") << list("A a b");
        // Within each run of equal texts the input order stays, so b B b comes out as b B b even
        // though the input as a whole is reversed.
        QTest::newRow("reversed, runs of equals") << list("c C b B b a") << list("a b B b c C");
        QTest::newRow("mixed") << list("b a C a A c") << list("a a A b C c");
        QTest::newRow("all equal") << list("x X x") << list("x X x");
    }

    void sorts()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        // Picking input texts by the indexes from order must give the same sequence as sorted.
        QCOMPARE(SortedList::sorted(texts), expected);
        QStringList byOrder;
        for (const qsizetype i : SortedList::order(texts))
            byOrder.append(texts.at(i));
        QCOMPARE(byOrder, expected);
    }

    // The quick ways for texts in order and in reverse order give what a plain stable sort gives.
    void agreesWithAStableSort()
    {
        const QStringList words = {
            QStringLiteral("a"),   QStringLiteral("A"),   QStringLiteral("ab"),
            QStringLiteral("aB"),  QStringLiteral("b"),   QStringLiteral("é"),
            QStringLiteral("E"),   QStringLiteral("z z"), QStringLiteral("Z Z"),
            QStringLiteral("10"),  QStringLiteral("9"),   QStringLiteral("-"),
            QStringLiteral("سلام")};
        const QCollator collator = SortedList::collator();
        const auto stableSorted = [&collator](QStringList texts) {
            std::stable_sort(texts.begin(), texts.end(), [&collator](const auto &a, const auto &b) {
                return collator.compare(a, b) < 0;
            });
            return texts;
        };
        // A fixed seed makes every run test the same 300 lists, each of 0 to 11 texts drawn from
        // words, with repeats.
        QRandomGenerator random(14);
        for (int round = 0; round < 300; ++round) {
            QStringList texts;
            const int size = int(random.bounded(12));
            for (int i = 0; i < size; ++i)
                texts.append(words.at(int(random.bounded(qsizetype(words.size())))));
            const QStringList expected = stableSorted(texts);
            QCOMPARE(SortedList::sorted(texts), expected);
            // Reversing a sorted list gives the reverse-order case. Its expected result comes from
            // sorting it again with the stable sort, since equal texts now stand in reversed
            // order.
            QStringList reversed = expected;
            std::reverse(reversed.begin(), reversed.end());
            QCOMPARE(SortedList::sorted(reversed), stableSorted(reversed));
        }
    }

    void insertsAfterEqualTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("position");
        QTest::newRow("first") << QStringLiteral("0") << qsizetype(0);
        // B and b both equal b, so the new text goes after both, at 3. bb falls between b and c,
        // also at 3, and Z sorts after c, at the end.
        QTest::newRow("after the equal ones") << QStringLiteral("b") << qsizetype(3);
        QTest::newRow("between") << QStringLiteral("bb") << qsizetype(3);
        QTest::newRow("last") << QStringLiteral("Z") << qsizetype(4);
    }

    void insertsAfterEqualTexts()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, position);
        const QStringList list = {QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b"),
                                  QStringLiteral("c")};
        QCOMPARE(SortedList::insertPosition(list, text), position);
        // An empty list gives position 0 for any text.
        QCOMPARE(SortedList::insertPosition(QStringList(), text), qsizetype(0));
    }

    void modelShowsTheTextsReadOnly()
    {
        TextListModel model;
        model.setTexts({QStringLiteral("one"), QStringLiteral("two")});
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("two"));
        QVERIFY(!model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
        // The model refuses edits both through its flags and through setData, and clear leaves it
        // with no rows.
        QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x")));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSortedList)
#include "tst_sortedlist.moc"
