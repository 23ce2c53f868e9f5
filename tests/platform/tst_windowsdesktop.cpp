#include "platform/windowsdesktop.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <windows.h>

#include <algorithm>

using namespace std::chrono_literals;
using Watch = DesktopState::Watch;

Q_DECLARE_METATYPE(DesktopState::Watch)

namespace {

enum class Stimulus { Input, Unlock, Lock, Foreground };

// The pointer moved a pixel and back, as a person moves it.
void moveThePointer()
{
    INPUT moves[2]{};
    for (INPUT &move : moves) {
        move.type = INPUT_MOUSE;
        move.mi.dwFlags = MOUSEEVENTF_MOVE;
    }
    moves[0].mi.dx = 1;
    moves[1].mi.dx = -1;
    QCOMPARE(::SendInput(2, moves, sizeof(INPUT)), 2u);
}

// What Windows says when it happens. The session's notifications are posted to the window that
// asked for them, as Windows posts them; Wine 8 neither sends those nor raises the foreground
// event when a window comes to the front, so both are raised here.
void happen(Stimulus stimulus)
{
    switch (stimulus) {
    case Stimulus::Input:
        moveThePointer();
        break;
    case Stimulus::Unlock:
    case Stimulus::Lock: {
        const HWND window =
            ::FindWindowExW(HWND_MESSAGE, nullptr, WindowsDesktop::SessionWindowClass, nullptr);
        QVERIFY(window);
        const WPARAM change = stimulus == Stimulus::Lock ? WTS_SESSION_LOCK : WTS_SESSION_UNLOCK;
        QVERIFY(::PostMessageW(window, WM_WTSSESSION_CHANGE, change, 0));
        break;
    }
    case Stimulus::Foreground:
        ::NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, ::GetDesktopWindow(), OBJID_WINDOW, CHILDID_SELF);
        break;
    }
}

bool anyTimerRuns(const QObject &object)
{
    const QList<QTimer *> timers = object.findChildren<QTimer *>();
    return std::any_of(timers.cbegin(), timers.cend(),
                       [](const QTimer *timer) { return timer->isActive(); });
}

} // namespace

Q_DECLARE_METATYPE(Stimulus)

class TestWindowsDesktop final : public QObject
{
    Q_OBJECT

private slots:
    void idleCountsFromTheLastInput()
    {
        WindowsDesktop desktop;
        moveThePointer();
        const std::optional<qint64> idle = desktop.idleMs();
        QVERIFY(idle);
        QVERIFY2(*idle >= 0 && *idle < 2000, qPrintable(QString::number(*idle)));
        QTRY_VERIFY(desktop.idleMs().value_or(0) > *idle);
    }

    void ticksBetween_data()
    {
        QTest::addColumn<uint>("earlier");
        QTest::addColumn<uint>("later");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("the same tick") << 5000u << 5000u << qint64(0);
        QTest::newRow("later") << 5000u << 65000u << qint64(60000);
        QTest::newRow("across the wrap") << 0xffff0000u << 0x00010000u << qint64(0x20000);
        QTest::newRow("just before the wrap") << 0u << 0xffffffffu << qint64(0xffffffff);
    }

    void ticksBetween()
    {
        QFETCH(uint, earlier);
        QFETCH(uint, later);
        QFETCH(qint64, ms);
        QCOMPARE(WindowsDesktop::ticksBetween(earlier, later), ms);
    }

    // The test's own session: unlocked, no screen saver, nothing full-screen in front.
    void anUnlockedDesktopHoldsNothingBack()
    {
        WindowsDesktop desktop;
        QVERIFY(!desktop.activeWindowFullScreen());
        QVERIFY(!desktop.screenLocked());
    }

    // Each watch hears what may end its wait and nothing else; after it, nothing is heard and no
    // timer runs. Every row has watched the user's return and the full-screen window before.
    void watchSaysChanged_data()
    {
        QTest::addColumn<Watch>("watch");
        QTest::addColumn<Stimulus>("stimulus");
        QTest::addColumn<bool>("heard");
        QTest::newRow("user's return: input") << Watch::Presence << Stimulus::Input << true;
        QTest::newRow("user's return: unlock") << Watch::Presence << Stimulus::Unlock << true;
        QTest::newRow("user's return: another window in front")
            << Watch::Presence << Stimulus::Foreground << false;
        QTest::newRow("full-screen: another window in front")
            << Watch::FullScreen << Stimulus::Foreground << true;
        QTest::newRow("full-screen: input") << Watch::FullScreen << Stimulus::Input << false;
        QTest::newRow("full-screen: unlock") << Watch::FullScreen << Stimulus::Unlock << false;
    }

    void watchSaysChanged()
    {
        QFETCH(Watch, watch);
        QFETCH(Stimulus, stimulus);
        QFETCH(bool, heard);
        WindowsDesktop desktop(20ms, nullptr);
        QSignalSpy changed(&desktop, &DesktopState::changed);
        desktop.watch(Watch::Presence);
        desktop.watch(Watch::FullScreen);
        desktop.watch(watch);

        happen(stimulus);
        if (heard)
            QVERIFY(changed.wait(10000));
        else
            QVERIFY(!changed.wait(300));
        QCOMPARE(anyTimerRuns(desktop), watch == Watch::Presence);

        desktop.watch(Watch::Nothing);
        QVERIFY(!anyTimerRuns(desktop));
        happen(stimulus);
        QVERIFY(!changed.wait(300));
        QCOMPARE(changed.size(), heard ? 1 : 0);
    }

    // Behind a lock only the unlock can end the wait: the input is not looked at until then.
    void aLockedSessionWaitsForTheUnlock()
    {
        WindowsDesktop desktop(20ms, nullptr);
        QSignalSpy changed(&desktop, &DesktopState::changed);
        desktop.watch(Watch::Presence);
        happen(Stimulus::Lock);
        QVERIFY(changed.wait(10000));
        QVERIFY(!anyTimerRuns(desktop));

        happen(Stimulus::Unlock);
        QVERIFY(changed.wait(10000));
        moveThePointer();
        QVERIFY(changed.wait(10000));
        QCOMPARE(changed.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestWindowsDesktop)
#include "tst_windowsdesktop.moc"
