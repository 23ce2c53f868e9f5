#include "platform/systemwallclock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TestWallClock final : public QObject
{
    Q_OBJECT

private slots:
    void ringsAtTheMoment()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        const QDateTime moment = clock.now().addMSecs(300);
        clock.wakeAt(moment);
        QVERIFY(rang.wait(10000));
        QCOMPARE(rang.size(), 1);
        QVERIFY(clock.now() >= moment);
    }

    void aMomentPastRingsAtOnce()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        clock.wakeAt(clock.now().addSecs(-3600));
        QVERIFY(rang.wait(10000));
    }

    void aNewMomentReplacesTheOldAndCancelSilences()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        clock.wakeAt(clock.now().addMSecs(100));
        clock.wakeAt(clock.now().addSecs(3600));
        QVERIFY(!rang.wait(400));
        clock.wakeAt(clock.now().addMSecs(100));
        clock.cancel();
        QVERIFY(!rang.wait(400));
    }
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
