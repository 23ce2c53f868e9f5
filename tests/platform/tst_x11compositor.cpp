#include "platform/x11compositor.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// Whether a compositing manager runs, on a virtual display where a real one (xcompmgr) starts and
// ends: told by an event when the selection changes hands, without asking.
class TestX11Compositor final : public QObject
{
    Q_OBJECT

private slots:
    void startsAndEnds()
    {
        X11Compositor compositor(qgetenv("DISPLAY"));
        QVERIFY(compositor.isConnected());
        QVERIFY(!compositor.isRunning());
        QSignalSpy changed(&compositor, &Compositor::runningChanged);

        QProcess xcompmgr;
        xcompmgr.start(QStringLiteral("xcompmgr"), QStringList());
        QVERIFY(xcompmgr.waitForStarted(30000));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 30000);
        QCOMPARE(changed.first().first().toBool(), true);
        QVERIFY(compositor.isRunning());
        // A second look sees the same.
        X11Compositor another(qgetenv("DISPLAY"));
        QVERIFY(another.isRunning());

        xcompmgr.terminate();
        QVERIFY(xcompmgr.waitForFinished(30000));
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 30000);
        QCOMPARE(changed.last().first().toBool(), false);
        QVERIFY(!compositor.isRunning());
    }

    void noDisplayNeverComposites()
    {
        X11Compositor compositor(":9876");
        QVERIFY(!compositor.isConnected());
        QVERIFY(!compositor.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestX11Compositor)
#include "tst_x11compositor.moc"
