#include "desktop.h"

#include <QFile>
#include <QTest>

using namespace Desktop;

namespace {

const QString Title = QStringLiteral("Sunveil V1.0");
const QColor Green(0, 255, 0);
// The About button's middle, in the main window's own coordinates.
const QPoint AboutButton(75, 240);
// The notification area sits at the bottom right of the screen.
const QRect TrayArea(624, 720, 400, 48);

// The program icon's golden sun.
QRect findTrayIcon()
{
    return findPixels(grabScreen(), TrayArea, [](QRgb pixel) {
        return qRed(pixel) > 230 && qGreen(pixel) > 130 && qGreen(pixel) < 240 && qBlue(pixel) < 90;
    });
}

int visibleWindowsOf(const QString &windowClass)
{
    return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--class"), windowClass})
        .split(u'\n', Qt::SkipEmptyParts)
        .size();
}

} // namespace

class TestEndToEndShell final : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenAndLivesInTheNotificationArea()
    {
        ProgramUnderTest program;
        program.writeSettings(
            "ShowTime=1000\r\nInvertal=1000\r\nColor=65280\r\nFont=DejaVu Sans\r\n"
            "FontSize=30\r\nLocation=1\r\nAutoStart=On\r\nOptions=0\r\n");
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Work"),
                            {QStringLiteral("IIII")}, true);
        program.start();

        // Up with no window, its icon in the notification area, the start-up entry written and a
        // message on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(!findTrayIcon().isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!findColor(grabScreen(), Green, QRect(0, 0, 700, 110)).isEmpty(),
                                 60000);
        QCOMPARE(findWindow(Title, true), quint64(0));
        QVERIFY(QFile::exists(program.home() +
                              QStringLiteral("/.config/autostart/Shortcut to Sunveil.desktop")));

        // A second start says so and ends once the box is answered; the first runs on.
        ProgramUnderTest second;
        second.start();
        quint64 box = 0;
        QTRY_VERIFY_WITH_TIMEOUT((box = findWindow(Title, true)) != 0, 60000);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(box)});
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY(second.process().waitForFinished(60000));
        QCOMPARE(second.process().exitCode(), 0);
        QCOMPARE(program.process().state(), QProcess::Running);
        QCOMPARE(findWindow(Title, true), quint64(0));

        // A click on the icon shows the window.
        const QRect icon = findTrayIcon();
        clickOnScreen(icon.center());
        quint64 window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(Title, true)) != 0, 60000);

        // Minimised, it goes to the notification area; a double click brings it back. (Not
        // waited for as a minimised window: it hides itself instead.)
        xdotool({QStringLiteral("windowminimize"), QString::number(window)});
        QTRY_VERIFY_WITH_TIMEOUT(findWindow(Title, true) == 0, 60000);
        clickOnScreen(icon.center(), 1, 2);
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(Title, true)) != 0, 60000);

        // With the About box open and minimised (the window manager takes the window with it,
        // which hides itself), a click on the icon brings both back. (Pressed until the box
        // comes: the window may be mapped before it takes clicks.)
        const quint64 about = clickUntilWindow(window, AboutButton, QStringLiteral("About"));
        QVERIFY(about != 0);
        xdotool(
            {QStringLiteral("windowminimize"), QStringLiteral("--sync"), QString::number(about)});
        QTRY_VERIFY_WITH_TIMEOUT(findWindow(QStringLiteral("About"), true) == 0, 60000);
        keepScreenshot(grabScreen(), QStringLiteral("shell-dialog-minimised"));
        clickOnScreen(icon.center());
        QTRY_VERIFY_WITH_TIMEOUT(
            findWindow(QStringLiteral("About"), true) != 0 && findWindow(Title, true) != 0, 60000);
        keepScreenshot(grabScreen(), QStringLiteral("shell-dialog-back"));

        // The menu's Exit ends the program, the About box still open, and the icon goes with it.
        // The menu opens at the pointer; Up from nothing selected picks its last item.
        const int windowsBefore = visibleWindowsOf(QStringLiteral("sunveil"));
        clickOnScreen(icon.center(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(visibleWindowsOf(QStringLiteral("sunveil")) > windowsBefore,
                                 60000);
        xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
        QVERIFY(program.process().waitForFinished(60000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QTRY_VERIFY_WITH_TIMEOUT(findTrayIcon().isEmpty(), 60000);
    }
};

QTEST_MAIN(TestEndToEndShell)
#include "tst_e2e_shell.moc"
