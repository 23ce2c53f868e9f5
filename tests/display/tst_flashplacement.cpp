/*
 * Checks that flashPlacement gives the top-left corner of a message's text box on a 15360 by 11520
 * screen for locations 0 to 4, with a 250 margin from the edges, and gives no result for other
 * locations.
 */
#include "display/flashplacement.h"

#include <QTest>

// Where a message goes on the screen, for each location of the list.
class TestFlashPlacement final : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<QSizeF>("text");
        QTest::addColumn<QPointF>("corner");
        QTest::newRow("top right") << 0 << QSizeF(3000, 300) << QPointF(15360 - 3000 - 250, 250);
        QTest::newRow("top left") << 1 << QSizeF(3000, 300) << QPointF(250, 250);
        // Centred: half the screen minus half the text, so 7680 - 1500 across.
        QTest::newRow("middle") << 2 << QSizeF(3000, 300) << QPointF(7680 - 1500, 5760 - 150);
        QTest::newRow("bottom right") << 3 << QSizeF(3000, 300) << QPointF(12110, 10520);
        QTest::newRow("bottom left") << 4 << QSizeF(3000, 300) << QPointF(250, 10520);
        // The expected x is 15360 - 20000 - 250 = -4890, so the corner is not clamped to the
        // screen.
        QTest::newRow("wider than the screen")
            << 0 << QSizeF(20000, 300) << QPointF(15360 - 20000 - 250, 250);
    }

    void placement()
    {
        QFETCH(int, location);
        QFETCH(QSizeF, text);
        QFETCH(QPointF, corner);
        const auto placed = flashPlacement(location, QSizeF(15360, 11520), text);
        QVERIFY(placed);
        QCOMPARE(*placed, corner);
    }

    void noLocationIsNotPlaced()
    {
        // -1 and 5 lie just outside the locations 0 to 4.
        QVERIFY(!flashPlacement(-1, QSizeF(15360, 11520), QSizeF(100, 100)));
        QVERIFY(!flashPlacement(5, QSizeF(15360, 11520), QSizeF(100, 100)));
    }
};

QTEST_GUILESS_MAIN(TestFlashPlacement)
#include "tst_flashplacement.moc"
