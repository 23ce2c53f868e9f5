/*
 * Tests SystemWallClock, which emits alarm once the wall-clock moment given to wakeAt is reached.
 * A later wakeAt replaces the pending moment, cancel drops it, and a moment already past rings at
 * once. On Windows, time-change and resume broadcasts also ring while a moment is set, and they
 * are ignored once it is cancelled.
 */
#include "platform/systemwallclock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestWallClock final : public QObject
{
    Q_OBJECT

private slots:
    void ringsAtTheMoment()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        // The moment is 300 ms ahead, and it is checked again after the signal, so an alarm that
        // rings early fails the test.
        const QDateTime moment = clock.now().addMSecs(300);
        clock.wakeAt(moment);
        // 10 s is only an upper bound: wait returns as soon as the signal arrives.
        QVERIFY(rang.wait(10000));
        QCOMPARE(rang.size(), 1);
        QVERIFY(clock.now() >= moment);
    }

    void aMomentPastRingsAtOnce()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        // A moment an hour in the past must still ring, not be ignored.
        clock.wakeAt(clock.now().addSecs(-3600));
        QVERIFY(rang.wait(10000));
    }

    void aNewMomentReplacesTheOldAndCancelSilences()
    {
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        clock.wakeAt(clock.now().addMSecs(100));
        // The second wakeAt replaces the 100 ms moment; if both stayed set, the 400 ms wait would
        // catch the first.
        clock.wakeAt(clock.now().addSecs(3600));
        QVERIFY(!rang.wait(400));
        clock.wakeAt(clock.now().addMSecs(100));
        // cancel right after a fresh short moment: nothing may ring within the next 400 ms.
        clock.cancel();
        QVERIFY(!rang.wait(400));
    }

#ifdef Q_OS_WIN
    // Windows tells every top-level window when the clock was set and when the machine woke: the
    // alarm rings then, for whoever listens to look at the clock again; with nothing set, nothing
    // rings.
    void windowsSaysTheClockChanged_data()
    {
        QTest::addColumn<uint>("message");
        QTest::addColumn<quintptr>("detail");
        QTest::newRow("clock set") << uint(WM_TIMECHANGE) << quintptr(0);
        QTest::newRow("woke from sleep")
            << uint(WM_POWERBROADCAST) << quintptr(PBT_APMRESUMEAUTOMATIC);
    }

    void windowsSaysTheClockChanged()
    {
        QFETCH(uint, message);
        QFETCH(quintptr, detail);
        SystemWallClock clock;
        QSignalSpy rang(&clock, &WallClock::alarm);
        clock.wakeAt(clock.now().addSecs(3600));
        // A moment an hour away cannot ring by itself during the test, so any alarm after the
        // broadcast comes from the message.
        QVERIFY(!rang.wait(300));
        ::SendMessageTimeoutW(HWND_BROADCAST, message, detail, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        QVERIFY(rang.wait(10000));

        clock.cancel();
        ::SendMessageTimeoutW(HWND_BROADCAST, message, detail, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
        // After cancel, the same broadcast is ignored, and the count stays at the one alarm from
        // before.
        QVERIFY(!rang.wait(300));
        QCOMPARE(rang.size(), 1);
    }
#endif
};

QTEST_GUILESS_MAIN(TestWallClock)
#include "tst_wallclock.moc"
