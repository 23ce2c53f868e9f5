#include "desktop.h"

#include <QTest>
#include <QWidget>

using namespace Desktop;

namespace {

const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);
// The top left of the screen, where the "Top left" location puts the letters.
const QRect TopLeftArea(0, 0, 700, 110);

// The screen as Sway shows it, composited, taken with grim; a null image when that failed.
QImage grabComposited()
{
    QProcess grim;
    grim.start(QStringLiteral("grim"),
               {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-")});
    if (!grim.waitForFinished(30000) || grim.exitCode() != 0)
        return QImage();
    QImage screen;
    screen.loadFromData(grim.readAllStandardOutput(), "PNG");
    return screen.convertToFormat(QImage::Format_RGB32);
}

// A window of the test's own filling the screen in blue; Sway tiles it over the whole output.
class Backdrop final : public QWidget
{
public:
    Backdrop()
    {
        setWindowTitle(QStringLiteral("Backdrop"));
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Blue);
        setPalette(palette);
    }
};

} // namespace

// The program in a Wayland session of a wlroots compositor (Sway), which runs it on XWayland and,
// like Weston, does not cut XWayland windows to their shape.
class TestEndToEndSway final : public QObject
{
    Q_OBJECT

private slots:
    void bareLettersWithoutABox()
    {
        Backdrop backdrop;
        backdrop.show();
        QTRY_VERIFY_WITH_TIMEOUT(
            [] {
                const QImage screen = grabComposited();
                return !screen.isNull() && screen.pixel(512, 384) == Blue.rgb();
            }(),
            60000);

        ProgramUnderTest program;
        program.writeSettings(
            "ShowTime=1000\r\nInvertal=1000\r\nColor=65280\r\nFont=DejaVu Sans\r\n"
            "FontSize=30\r\nLocation=1\r\nAutoStart=On\r\nOptions=0\r\n");
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Work"),
                            {QStringLiteral("IIII WWW")}, true);
        program.start();

        QImage screen;
        QRect letters;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(letters = findColor(screen = grabComposited(), Green, TopLeftArea)).isEmpty(), 60000);
        keepScreenshot(screen, QStringLiteral("sway"));

        // Around and between the letters, a little beyond the window they are drawn in, only
        // the backdrop shows: no dark box. Sway composites, so the letters' edges are smooth:
        // blends of the letters' green and the backdrop's blue, and nothing darker.
        const QRect around = letters.adjusted(-12, -12, 12, 12);
        const auto blend = [](QRgb pixel) {
            return qRed(pixel) <= 8 && qAbs(qGreen(pixel) + qBlue(pixel) - 255) <= 12;
        };
        const QRect dark =
            findPixels(screen, around, [&blend](QRgb pixel) { return !blend(pixel); });
        QVERIFY2(dark.isEmpty(), qPrintable(QStringLiteral("not bare letters: other colours in "
                                                           "(%1, %2) %3 x %4")
                                                .arg(dark.x())
                                                .arg(dark.y())
                                                .arg(dark.width())
                                                .arg(dark.height())));
        QVERIFY(!findColor(screen, Blue, letters).isEmpty());
        QVERIFY(!findPixels(screen, around, [](QRgb pixel) {
                     return pixel != Green.rgb() && pixel != Blue.rgb();
                 }).isEmpty());
    }
};

QTEST_MAIN(TestEndToEndSway)
#include "tst_e2e_sway.moc"
