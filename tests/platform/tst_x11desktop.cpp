#include "platform/x11desktop.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// Runs a tool of the virtual desktop and waits until it has done its work.
void run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
}

void xdotool(const QStringList &arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

// Asks the window manager, as any program may, to put the window in or out of full screen. Asked
// through Qt, a request made while Qt still reads an older answer of the window manager can be
// taken for one already carried out, and never sent.
void setFullScreen(const QWidget &window, bool on)
{
    run(QStringLiteral("wmctrl"),
        {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window.winId()),
         QStringLiteral("-b"),
         on ? QStringLiteral("add,fullscreen") : QStringLiteral("remove,fullscreen")});
}

} // namespace

// The X11 desktop on a virtual display with a window manager, against real windows.
class TestX11Desktop final : public QObject
{
    Q_OBJECT

private slots:
    void fullScreenComesAndGoes()
    {
        X11Desktop desktop(qgetenv("DISPLAY"));
        QVERIFY(desktop.isConnected());

        QWidget window;
        window.setWindowTitle(QStringLiteral("Film"));
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window, 30000));
        QVERIFY(!desktop.activeWindowFullScreen());

        // Made full-screen through the window manager, the active window holds messages back.
        setFullScreen(window, true);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.activeWindowFullScreen(), 30000);

        // Watched, its return to a normal window is told without asking.
        QSignalSpy changed(&desktop, &DesktopState::changed);
        desktop.watch(DesktopState::Watch::FullScreen);
        setFullScreen(window, false);
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.activeWindowFullScreen(), 30000);

        // Another window becoming active is told too.
        changed.clear();
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 30000);

        // Not watched, nothing is said.
        desktop.watch(DesktopState::Watch::Nothing);
        changed.clear();
        window.activateWindow();
        setFullScreen(window, true);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.activeWindowFullScreen(), 30000);
        QCOMPARE(changed.size(), 0);
    }

    void idleTimeAndTheUserComingBack()
    {
        X11Desktop desktop(qgetenv("DISPLAY"));
        QVERIFY(desktop.isConnected());
        QVERIFY(!desktop.screenLocked());
        xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")});
        const std::optional<qint64> first = desktop.idleMs();
        QVERIFY(first.has_value());
        QTRY_VERIFY_WITH_TIMEOUT(desktop.idleMs().value_or(0) > *first + 200, 30000);

        // Watching for the user's return: the first pointer move rings.
        QSignalSpy changed(&desktop, &DesktopState::changed);
        desktop.watch(DesktopState::Watch::Presence);
        QTest::qWait(100);
        QCOMPARE(changed.size(), 0);
        xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("200")});
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty(), 30000);
        QVERIFY(desktop.idleMs().value_or(1 << 30) < 30000);
        desktop.watch(DesktopState::Watch::Nothing);
    }

    void noDisplayTellsNothing()
    {
        X11Desktop desktop(QByteArrayLiteral(":987654"));
        QVERIFY(!desktop.isConnected());
        QVERIFY(!desktop.activeWindowFullScreen());
        desktop.watch(DesktopState::Watch::FullScreen);
    }
};

QTEST_MAIN(TestX11Desktop)
#include "tst_x11desktop.moc"
