#include "desktop.h"

#include <QTest>

using namespace Desktop;

namespace {

const QString Title = QStringLiteral("Sunveil V1.0");
const QString Scale = QStringLiteral("2");
// The About button's middle, in the main window's own pixels at twice the scale.
const QPoint AboutButton(150, 480);
const QRect Screen(0, 0, 1280, 800);

// The frame's top left corner, and so the title bar, on the screen; the whole frame when it fits.
bool placedOnTheScreen(quint64 window)
{
    const QRect frame = framedGeometry(window);
    if (frame.isEmpty() || frame.left() < Screen.left() || frame.top() < Screen.top())
        return false;
    return frame.width() > Screen.width() || frame.height() > Screen.height() ||
           Screen.contains(frame);
}

} // namespace

// The programs on a small screen (1280 x 800) scaled by two, where the main window (1198 x 1006
// pixels) and Help are taller than the screen.
class TestEndToEndHighDpi final : public QObject
{
    Q_OBJECT

private slots:
    void windowsOpenWithTheirTitleBarOnTheScreen()
    {
        ProgramUnderTest program;
        program.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), Scale);
        program.start();
        quint64 window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(Title, true)) != 0, 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!framedGeometry(window).isEmpty(), 60000);
        QVERIFY2(placedOnTheScreen(window), qPrintable(QStringLiteral("%1, %2")
                                                           .arg(framedGeometry(window).x())
                                                           .arg(framedGeometry(window).y())));
        QCOMPARE(framedGeometry(window).top(), Screen.top());
        keepScreenshot(grabScreen(), QStringLiteral("highdpi-main"));

        // The About box opens over it, whole on the screen. (Pressed until it comes: the window
        // may be mapped before it takes clicks.)
        const quint64 about = clickUntilWindow(window, AboutButton, QStringLiteral("About"));
        QVERIFY(about != 0);
        QTRY_VERIFY_WITH_TIMEOUT(placedOnTheScreen(about), 60000);
        keepScreenshot(grabScreen(), QStringLiteral("highdpi-about"));

        ProgramUnderTest help(QStringLiteral("sunveil-help"));
        help.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), Scale);
        help.start();
        quint64 helpWindow = 0;
        QTRY_VERIFY_WITH_TIMEOUT((helpWindow = findWindow(QStringLiteral("Help"), true)) != 0,
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(placedOnTheScreen(helpWindow), 60000);
        keepScreenshot(grabScreen(), QStringLiteral("highdpi-help"));
    }
};

QTEST_MAIN(TestEndToEndHighDpi)
#include "tst_e2e_highdpi.moc"
