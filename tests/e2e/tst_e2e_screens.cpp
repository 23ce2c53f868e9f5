#include "desktop.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace Desktop;

namespace {

const QColor Green(0, 255, 0);
// The display is 2048 x 768, split into LEFT (primary) and RIGHT; "Top left" puts the letters
// 26 pixels into the top left corner of a screen.
const QRect LeftCorner(0, 0, 700, 110);
const QRect RightCorner(1024, 0, 700, 110);
const QString RightMonitor = QStringLiteral("1024/271x768/203+1024+0");

QByteArray settings(int interval, const QByteArray &screen)
{
    return "ShowTime=1000\r\nInvertal=" + QByteArray::number(interval) +
           "\r\nColor=65280\r\nFont=DejaVu Sans\r\nFontSize=30\r\nLocation=1\r\n"
           "AutoStart=Off\r\nOptions=0\r\nScreen=" +
           screen + "\r\n";
}

// The whole display, both monitors, whatever the screens Qt sees now.
QImage grabDisplay()
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, 0, 0, 2048, 768)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Where letters are: on the left screen, on the right one, or both.
struct Seen
{
    bool left = false;
    bool right = false;
    bool operator==(const Seen &) const = default;
};

Seen lettersSeen()
{
    const QImage display = grabDisplay();
    return {!findColor(display, Green, LeftCorner).isEmpty(),
            !findColor(display, Green, RightCorner).isEmpty()};
}

bool xrandr(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xrandr"), arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

void movePointer(QPoint to)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()),
             QString::number(to.y())});
}

} // namespace

// The screens a message goes to, on one display split into two monitors side by side.
class TestEndToEndScreens final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1024, 768));
    }

    // Under the mouse pointer: on the screen that holds it when the message shows.
    void followsTheMouse()
    {
        movePointer(QPoint(1500, 400));
        ProgramUnderTest program;
        program.writeSettings(settings(1000, "Mouse"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII"), QStringLiteral("IIIIIIII")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_COMPARE_WITH_TIMEOUT(lettersSeen(), (Seen{false, true}), 60000);
        keepScreenshot(grabDisplay(), QStringLiteral("mouse-right"));

        movePointer(QPoint(300, 400));
        QCOMPARE(program.command({QStringLiteral("--next")}).exitCode, 0);
        QTRY_COMPARE_WITH_TIMEOUT(lettersSeen(), (Seen{true, false}), 60000);
        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
    }

    // Every screen: the same message, placed by the same rule on each.
    void onEveryScreen()
    {
        ProgramUnderTest program;
        program.writeSettings(settings(1000, "All"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_COMPARE_WITH_TIMEOUT(lettersSeen(), (Seen{true, true}), 60000);
        const QImage display = grabDisplay();
        keepScreenshot(display, QStringLiteral("every-screen"));
        QCOMPARE(findColor(display, Green, RightCorner).translated(-1024, 0),
                 findColor(display, Green, LeftCorner));
        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
    }

    // A screen chosen by name: while it is there the letters go to it; when it goes, so does the
    // message on it, and the display goes on, on the primary screen; when it is back, the next
    // message goes to it again.
    void aScreenThatGoesTakesItsMessage()
    {
        ProgramUnderTest program;
        program.writeSettings(settings(1, "RIGHT"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII"), QStringLiteral("IIIIIIII")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_COMPARE_WITH_TIMEOUT(lettersSeen(), (Seen{false, true}), 60000);

        QVERIFY(xrandr({QStringLiteral("--delmonitor"), QStringLiteral("RIGHT")}));
        // The message shown for a thousand seconds goes at once; after the pause of a second the
        // next one shows on the primary screen.
        QTRY_COMPARE_WITH_TIMEOUT(lettersSeen(), (Seen{true, false}), 60000);
        keepScreenshot(grabDisplay(), QStringLiteral("screen-gone"));

        QVERIFY(xrandr({QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"), RightMonitor,
                        QStringLiteral("none")}));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (lettersSeen() == Seen{false, true})
                    return true;
                program.command({QStringLiteral("--next")});
                return false;
            }(),
            60000);
        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
    }
};

QTEST_MAIN(TestEndToEndScreens)
#include "tst_e2e_screens.moc"
