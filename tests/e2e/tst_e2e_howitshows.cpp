#include "desktop.h"

#include <QProcess>
#include <QTest>

using namespace Desktop;

namespace {

const QColor Green(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Blue(0, 0, 255);
// The top left of the screen, where the "Top left" location puts the letters.
const QRect TopLeftArea(0, 0, 700, 110);

// Green letters, 30 points, at the top left; then how they show.
QByteArray settings(int showTime, const QByteArray &how)
{
    return "ShowTime=" + QByteArray::number(showTime) +
           "\r\nInvertal=1000\r\nColor=65280\r\nFont=DejaVu Sans\r\nFontSize=30\r\nLocation=1\r\n"
           "AutoStart=Off\r\nOptions=0\r\n" +
           how;
}

// Shows the window under the letters-to-be and waits until it is on the screen.
void showUnderneath(Underneath &underneath)
{
    underneath.show();
    QTRY_VERIFY_WITH_TIMEOUT(findColor(grabScreen(), Blue, TopLeftArea) == TopLeftArea, 60000);
}

QRect greenLetters()
{
    return findColor(grabScreen(), Green, TopLeftArea);
}

// The pixels of the area in none of the colours.
int pixelsOtherThan(const QImage &image, const QRect &area, const QList<QColor> &colors)
{
    int count = 0;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            if (std::none_of(colors.cbegin(), colors.cend(),
                             [pixel](const QColor &color) { return color.rgb() == pixel; }))
                ++count;
        }
    }
    return count;
}

// Clicks and waits a little for a press that should not come.
void clickAndSettle(QPoint point)
{
    clickOnScreen(point);
    QTest::qWait(300);
}

} // namespace

// How a message shows, on a real X server: an outline and a shadow that are part of the window's
// shape, and smooth edges where a compositing manager runs.
class TestEndToEndHowItShows final : public QObject
{
    Q_OBJECT

private slots:
    // Red outline, yellow shadow: the outline rings every letter on the screen, and a click on
    // the background between two letters still reaches the window below; a click on the outline
    // does not.
    void outlineRingsTheLettersAndClicksPassBetween()
    {
        Underneath underneath(Blue, TopLeftArea);
        showUnderneath(underneath);
        ProgramUnderTest program;
        program.writeSettings(settings(1000, "Outline=3\r\nOutlineColor=255\r\nShadow=3\r\n"
                                             "ShadowColor=65535\r\n"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("I I I")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(!greenLetters().isEmpty(), 60000);
        const QImage screen = grabScreen();
        keepScreenshot(screen, QStringLiteral("outline"));
        const QRect letters = findColor(screen, Green, TopLeftArea);
        // The letters start where they would without an outline: 26 pixels in.
        QVERIFY2(letters.left() >= 26 && letters.left() < 40,
                 qPrintable(QString::number(letters.left())));

        const int y = letters.center().y();
        const QList<QRgb> row = colorsAlong(screen, y, letters.left() - 6, letters.right() + 8);
        // Blue, then for each letter: red outline, green letter, red outline (and the yellow
        // shadow beside it), blue again between the letters.
        QCOMPARE(row.count(Green.rgb()), 3);
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (row.at(i) == Green.rgb()) {
                QCOMPARE(row.value(i - 1), Red.rgb());
                QCOMPARE(row.value(i + 1), Red.rgb());
            }
        }
        QCOMPARE(row.first(), Blue.rgb());
        QVERIFY(row.count(Blue.rgb()) >= 3);
        QVERIFY(row.contains(Yellow.rgb()));
        for (int dx = 1; dx <= 2; ++dx)
            QCOMPARE(screen.pixel(letters.left() - dx, y) | 0xff000000, Red.rgb());
        // The shadow below the letters.
        QVERIFY(!findColor(screen, Yellow,
                           QRect(letters.left(), letters.bottom() + 1, letters.width() + 6, 6))
                     .isEmpty());

        // A click between two letters reaches the window below.
        int x = letters.left();
        while (x < letters.right() && (screen.pixel(x, y) | 0xff000000) != Green.rgb())
            ++x;
        while (x < letters.right() && (screen.pixel(x, y) | 0xff000000) != Blue.rgb())
            ++x;
        QVERIFY(x < letters.right());
        const QPoint between(x + 2, y);
        QCOMPARE(screen.pixel(between) | 0xff000000, Blue.rgb());
        clickOnScreen(between);
        QTRY_VERIFY_WITH_TIMEOUT(underneath.presses.contains(between), 60000);
        // The outline belongs to the letters: a click on it does not go through.
        clickAndSettle(QPoint(letters.left() - 2, y));
        QCOMPARE(underneath.presses.size(), 1);
        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
    }

    // Without a compositing manager every pixel of the letters and their outline is solid; once
    // one runs (xcompmgr), the next message has smooth edges in colours between, and only the
    // letters themselves take the pointer: a click on the outline reaches the window below.
    void smoothEdgesOnlyWhereComposited()
    {
        Underneath underneath(Blue, TopLeftArea);
        showUnderneath(underneath);
        ProgramUnderTest program;
        program.writeSettings(settings(1000, "Outline=2\r\nOutlineColor=255\r\n"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IOIO"), QStringLiteral("OIOI")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(!greenLetters().isEmpty(), 60000);
        const QImage sharp = grabScreen();
        keepScreenshot(sharp, QStringLiteral("sharp"));
        const QRect sharpArea = findColor(sharp, Green, TopLeftArea).adjusted(-4, -4, 4, 4);
        QCOMPARE(pixelsOtherThan(sharp, sharpArea, {Green, Red, Blue}), 0);

        QProcess compositor;
        compositor.setProcessChannelMode(QProcess::ForwardedChannels);
        compositor.start(QStringLiteral("xcompmgr"), QStringList());
        QVERIFY(compositor.waitForStarted(30000));
        // The next message is drawn for the compositor; until it runs, another one is asked for.
        QImage smooth;
        QRect smoothArea;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                smooth = grabScreen();
                smoothArea = findColor(smooth, Green, TopLeftArea).adjusted(-4, -4, 4, 4);
                if (!smoothArea.isEmpty() &&
                    pixelsOtherThan(smooth, smoothArea, {Green, Red, Blue}) > 20)
                    return true;
                program.command({QStringLiteral("--next")});
                return false;
            }(),
            90000);
        keepScreenshot(smooth, QStringLiteral("smooth"));

        // Left of the first letter's solid green, two pixels in: the outline, not the letter.
        const int y = findColor(smooth, Green, TopLeftArea).center().y();
        int x = smoothArea.left();
        while (x < smoothArea.right() && (smooth.pixel(x, y) | 0xff000000) != Green.rgb())
            ++x;
        const QPoint outline(x - 2, y);
        QVERIFY2(qRed(smooth.pixel(outline)) > 128 && qGreen(smooth.pixel(outline)) < 128,
                 qPrintable(QColor(smooth.pixel(outline)).name()));
        clickOnScreen(outline);
        QTRY_VERIFY_WITH_TIMEOUT(underneath.presses.contains(outline), 60000);
        // The letter itself does take the click.
        clickAndSettle(QPoint(x + 1, y));
        QCOMPARE(underneath.presses.size(), 1);

        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
        compositor.terminate();
        QVERIFY(compositor.waitForFinished(30000));
    }
};

QTEST_MAIN(TestEndToEndHowItShows)
#include "tst_e2e_howitshows.moc"
