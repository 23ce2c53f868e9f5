#include "platform/displaycheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDisplayCheck final : public QObject
{
    Q_OBJECT

private slots:
    void problem_data()
    {
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("x11Display");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<bool>("acceptWayland");
        QTest::addColumn<QString>("problem");
        const QString notSet = u"DISPLAY is not set"_s;
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QByteArray() << false << notSet;
        QTest::newRow("xcb named")
            << QByteArray("xcb") << QByteArray() << QByteArray() << false << notSet;
        QTest::newRow("xcb with options")
            << QByteArray("xcb:nograb") << QByteArray() << QByteArray() << false << notSet;
        QTest::newRow("xcb first of two")
            << QByteArray("xcb;wayland") << QByteArray() << QByteArray() << false << notSet;
        // Another platform named by the user is Qt's to open.
        QTest::newRow("offscreen")
            << QByteArray("offscreen") << QByteArray() << QByteArray() << false << QString();
        QTest::newRow("wayland first")
            << QByteArray("wayland;xcb") << QByteArray() << QByteArray() << false << QString();
        // A Wayland session with no XWayland: the main program needs X11, Help does without.
        QTest::newRow("wayland only, X11 needed")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << false << notSet;
        QTest::newRow("wayland only, Wayland accepted")
            << QByteArray() << QByteArray() << QByteArray("wayland-0") << true << QString();
        QTest::newRow("xcb named, Wayland accepted")
            << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << true << notSet;
        QTest::newRow("nothing at all, Wayland accepted")
            << QByteArray() << QByteArray() << QByteArray() << true
            << u"neither DISPLAY nor WAYLAND_DISPLAY is set"_s;
        // A display that is named but not there (no X server listens on it).
        QTest::newRow("display not there") << QByteArray() << QByteArray(":937") << QByteArray()
                                           << false << u"cannot open display :937"_s;
        QTest::newRow("display not there, xcb named")
            << QByteArray("xcb") << QByteArray(":937") << QByteArray("wayland-0") << true
            << u"cannot open display :937"_s;
    }

    void problem()
    {
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, x11Display);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(bool, acceptWayland);
        QFETCH(QString, problem);
#ifdef Q_OS_WIN
        // Windows has no display to name or miss: its own platform is always there, whatever
        // the X11 and Wayland variables say.
        problem.clear();
#endif
        QCOMPARE(DisplayCheck::problem({platform, x11Display, waylandDisplay}, acceptWayland),
                 problem);
    }

    // Qt's own options on the command line win over the environment.
    void targetFromCommandLine()
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", ":5");
        DisplayCheck::Target target = DisplayCheck::target({u"sunveil"_s});
        QCOMPARE(target.platform, QByteArray("xcb"));
        QCOMPARE(target.x11Display, QByteArray(":5"));

        target = DisplayCheck::target(
            {u"sunveil"_s, u"-platform"_s, u"offscreen"_s, u"--display"_s, u":7"_s});
        QCOMPARE(target.platform, QByteArray("offscreen"));
        QCOMPARE(target.x11Display, QByteArray(":7"));

        // An option at the end, without its value, leaves the environment's.
        target = DisplayCheck::target({u"sunveil"_s, u"-display"_s});
        QCOMPARE(target.x11Display, QByteArray(":5"));
    }
};

QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_displaycheck.moc"
