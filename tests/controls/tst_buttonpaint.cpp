/*
 * Checks the low-level painting helpers that buttons are drawn with: colour arithmetic, palette
 * translation, gradients, lines, frames, corners, focus rectangles, outline regions and greyed
 * pictures. Each test draws into a small white canvas built by canvas, ends its QPainter so the
 * image is complete, and reads pixels back through at as 0xRRGGBB. Colour values are built with
 * ColorValue::rgbHex. The expected numbers are worked out from the rounding each helper uses:
 * half-to-even for ShiftColor and BlendColors, truncation for the gradients.
 */
#include "controls/button/buttonpicture.h"
#include "controls/button/buttonstyles.h"
#include "controls/kit/paint.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QTest>

namespace {

// A white canvas to draw on; pixels read back as #RRGGBB.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

quint32 at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

} // namespace

class TestButtonPaint final : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit adding amount x 255 to each channel, rounding half to even and clamping to
    // 0..255. For example, 0xD4 + 0.06 x 255 = 212 + 15.3 gives 227 (0xE3). 1 + 25.5 = 26.5 rounds
    // down to 26 (0x1A), while 2 + 25.5 = 27.5 rounds up to 28 (0x1C).
    void shiftColor_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<float>("amount");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("style 4 colour")
            << ColorValue::rgbHex(0xD4D4D4) << 0.06f << ColorValue::rgbHex(0xE3E3E3);
        QTest::newRow("stays white")
            << ColorValue::rgbHex(0xFFFFFF) << 0.05f << ColorValue::rgbHex(0xFFFFFF);
        QTest::newRow("stays black")
            << ColorValue::rgbHex(0x000000) << -0.25f << ColorValue::rgbHex(0x000000);
        QTest::newRow("darker") << ColorValue::rgbHex(0xE3E3E3) << -0.15f
                                << ColorValue::rgbHex(0xBDBDBD);
        QTest::newRow("half to even down")
            << ColorValue::rgbHex(0x010101) << 0.1f << ColorValue::rgbHex(0x1A1A1A);
        QTest::newRow("half to even up")
            << ColorValue::rgbHex(0x020202) << 0.1f << ColorValue::rgbHex(0x1C1C1C);
        QTest::newRow("channels apart")
            << ColorValue::rgbHex(0xFF1000) << 0.02f << ColorValue::rgbHex(0xFF1505);
        QTest::newRow("clamped per channel")
            << ColorValue::rgbHex(0x05FF80) << -0.04f << ColorValue::rgbHex(0x00F576);
    }

    void shiftColor()
    {
        QFETCH(quint32, color);
        QFETCH(float, amount);
        QFETCH(quint32, expected);
        QCOMPARE(ShiftColor(color, amount), expected);
    }

    // Each channel is the mean of the two colours, rounded half to even: (0 + 255) / 2 = 127.5
    // gives 0x80, 2.5 gives 2, and 1.5 gives 2.
    void blendColors_data()
    {
        QTest::addColumn<quint32>("a");
        QTest::addColumn<quint32>("b");
        QTest::addColumn<quint32>("expected");
        QTest::newRow("black and white")
            << ColorValue::rgbHex(0x000000) << ColorValue::rgbHex(0xFFFFFF)
            << ColorValue::rgbHex(0x808080);
        QTest::newRow("half down to even")
            << ColorValue::rgbHex(0x020202) << ColorValue::rgbHex(0x030303)
            << ColorValue::rgbHex(0x020202);
        QTest::newRow("half up to even")
            << ColorValue::rgbHex(0x010101) << ColorValue::rgbHex(0x020202)
            << ColorValue::rgbHex(0x020202);
        QTest::newRow("per channel") << ColorValue::rgbHex(0xFF0000) << ColorValue::rgbHex(0x0000FF)
                                     << ColorValue::rgbHex(0x800080);
    }

    void blendColors()
    {
        QFETCH(quint32, a);
        QFETCH(quint32, b);
        QFETCH(quint32, expected);
        QCOMPARE(BlendColors(a, b), expected);
    }

    // A plain RGB value passes through unchanged. ButtonFace reads the active Button role,
    // ButtonText reads the active ButtonText role, and GrayText reads the disabled ButtonText
    // role.
    void translateColor()
    {
        QPalette palette;
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0x12, 0x34, 0x56));
        palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(0x01, 0x02, 0x03));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xAA, 0xBB, 0xCC));
        QCOMPARE(TranslateColor(ColorValue::rgbHex(0xE3E3E3), palette),
                 ColorValue::rgbHex(0xE3E3E3));
        QCOMPARE(TranslateColor(SystemColor::ButtonFace, palette), ColorValue::rgbHex(0x123456));
        QCOMPARE(TranslateColor(SystemColor::ButtonText, palette), ColorValue::rgbHex(0x010203));
        QCOMPARE(TranslateColor(SystemColor::GrayText, palette), ColorValue::rgbHex(0xAABBCC));
        // Values that name no colour give -1.
        QCOMPARE(TranslateColor(0x80000019u, palette), ColorValue::Invalid);
        QCOMPARE(TranslateColor(0x800000FFu, palette), ColorValue::Invalid);
        QCOMPARE(TranslateColor(0x80010005u, palette), ColorValue::Invalid);
        QCOMPARE(TranslateColor(0x01000000u, palette), ColorValue::Invalid);
    }

    // Only column 1 is painted, so columns 0 and 2 stay white.
    void gradientOneColumnTakesHalves()
    {
        QImage image = canvas(3, 4);
        QPainter painter(&image);
        DrawGradient(painter, 1, 0, 1, 4, ColorValue::rgbHex(0xFF0101),
                     ColorValue::rgbHex(0x0301FF), 0);
        painter.end();
        // Each channel is c1 / 2 + c2 / 2, so the two odd greens make 0, not 1.
        for (int y = 0; y < 4; ++y)
            QCOMPARE(at(image, 1, y), 0x80007Fu);
        QCOMPARE(at(image, 0, 0), 0xFFFFFFu);
        QCOMPARE(at(image, 2, 0), 0xFFFFFFu);
    }

    // Mode 1 runs from the top row to the bottom row over height - 1 steps. Row 2 is 255 x 2 / 4 =
    // 127 (0x7F) red and 50 (0x32) blue.
    void gradientTopToBottom()
    {
        QImage image = canvas(2, 5);
        QPainter painter(&image);
        DrawGradient(painter, 0, 0, 2, 5, ColorValue::rgbHex(0x000000),
                     ColorValue::rgbHex(0xFF0064), 1);
        painter.end();
        QCOMPARE(at(image, 0, 0), 0x000000u);
        QCOMPARE(at(image, 1, 1), 0x3F0019u); // 255 / 4 and 100 / 4, truncated
        QCOMPARE(at(image, 0, 2), 0x7F0032u);
        QCOMPARE(at(image, 1, 4), 0xFF0064u);
    }

    void gradientTruncatesTowardZero()
    {
        QImage image = canvas(4, 1);
        QPainter painter(&image);
        DrawGradient(painter, 0, 0, 4, 1, ColorValue::rgbHex(0x0A0A0A),
                     ColorValue::rgbHex(0x000000), 0);
        painter.end();
        // 10 + (-10 x 1) / 3 is 7, not 6.
        QCOMPARE(at(image, 0, 0), 0x0A0A0Au);
        QCOMPARE(at(image, 1, 0), 0x070707u);
        QCOMPARE(at(image, 2, 0), 0x040404u);
        QCOMPARE(at(image, 3, 0), 0x000000u);
    }

    // Mode 2 runs from the top-left pixel to the bottom-right one, with (1, 0) halfway between
    // them. Mode 3 runs from the bottom-left pixel to the top-right one.
    void gradientDiagonals()
    {
        QImage image = canvas(2, 2);
        QPainter painter(&image);
        DrawGradient(painter, 0, 0, 2, 2, ColorValue::rgbHex(0x000000),
                     ColorValue::rgbHex(0x020202), 2);
        painter.end();
        QCOMPARE(at(image, 0, 0), 0x000000u);
        QCOMPARE(at(image, 1, 0), 0x010101u);
        QCOMPARE(at(image, 1, 1), 0x020202u);

        QImage rising = canvas(2, 2);
        QPainter risingPainter(&rising);
        DrawGradient(risingPainter, 0, 0, 2, 2, ColorValue::rgbHex(0x000000),
                     ColorValue::rgbHex(0x020202), 3);
        risingPainter.end();
        QCOMPARE(at(rising, 0, 1), 0x000000u);
        QCOMPARE(at(rising, 1, 0), 0x020202u);
    }

    // Zero width or negative height returns without touching the canvas, which is then identical
    // to a fresh white one.
    void emptyGradientDrawsNothing()
    {
        QImage image = canvas(3, 3);
        QPainter painter(&image);
        DrawGradient(painter, 0, 0, 0, 3, 0, 0, 1);
        DrawGradient(painter, 0, 0, 3, -2, 0, 0, 1);
        painter.end();
        QCOMPARE(image, canvas(3, 3));
    }

    // The last point is left undrawn. The horizontal line covers x 1 to 4, the vertical one covers
    // y 2 to 5, and a line from a point to itself draws nothing.
    void lineLeavesItsEndPoint()
    {
        QImage image = canvas(8, 8);
        QPainter painter(&image);
        DrawLine(painter, 1, 1, 5, 1, 0);
        DrawLine(painter, 6, 2, 6, 6, 0);
        DrawLine(painter, 3, 3, 3, 3, 0);
        painter.end();
        for (int x = 1; x < 5; ++x)
            QCOMPARE(at(image, x, 1), 0u);
        QCOMPARE(at(image, 5, 1), 0xFFFFFFu);
        QCOMPARE(at(image, 6, 5), 0u);
        QCOMPARE(at(image, 6, 6), 0xFFFFFFu);
        QCOMPARE(at(image, 3, 3), 0xFFFFFFu);
    }

    // A 4 x 3 frame at (2, 2) covers columns 2 to 5 and rows 2 to 4. It leaves the inside white
    // and does not reach column 6 or row 5.
    void rectIsAOnePixelFrame()
    {
        QImage image = canvas(8, 8);
        QPainter painter(&image);
        DrawRect(painter, 2, 2, 4, 3, 0);
        painter.end();
        QCOMPARE(at(image, 2, 2), 0u);
        QCOMPARE(at(image, 5, 4), 0u);
        QCOMPARE(at(image, 3, 3), 0xFFFFFFu);
        QCOMPARE(at(image, 6, 2), 0xFFFFFFu);
        QCOMPARE(at(image, 2, 5), 0xFFFFFFu);
    }

    // SetCornerPixels marks the pixel one in from each corner. DrawRoundCorners, called after it,
    // paints the blue arcs and leaves those four pixels black and (2, 2) white.
    void cornerPixelsAndRoundCorners()
    {
        QImage image = canvas(40, 30);
        QPainter painter(&image);
        SetCornerPixels(painter, 40, 30, 0);
        DrawRoundCorners(painter, 40, 30, ColorValue::rgbHex(0x0000FF));
        painter.end();
        QCOMPARE(at(image, 1, 1), 0u);
        QCOMPARE(at(image, 38, 1), 0u);
        QCOMPARE(at(image, 1, 28), 0u);
        QCOMPARE(at(image, 38, 28), 0u);
        for (const QPoint p : {QPoint(7, 1), QPoint(32, 1), QPoint(7, 28), QPoint(32, 28),
                               QPoint(1, 8), QPoint(38, 21), QPoint(4, 4)})
            QCOMPARE(at(image, p.x(), p.y()), 0x0000FFu);
        QCOMPARE(at(image, 2, 2), 0xFFFFFFu);
    }

    // Starting at (2, 2), alternate pixels of the outline are inverted, so white turns black. The
    // right and bottom edges lie on column and row 7, one inside the given end of 8.
    void focusRectInvertsEveryOtherPixel()
    {
        QImage image = canvas(10, 10);
        QPainter painter(&image);
        DrawFocusRect(painter, 2, 2, 8, 8);
        painter.end();
        QCOMPARE(at(image, 2, 2), 0x000000u);
        QCOMPARE(at(image, 3, 2), 0xFFFFFFu);
        QCOMPARE(at(image, 4, 2), 0x000000u);
        QCOMPARE(at(image, 7, 7), 0x000000u);
        QCOMPARE(at(image, 4, 4), 0xFFFFFFu);
        QCOMPARE(at(image, 8, 8), 0xFFFFFFu);

        // A window surface with an alpha channel stays opaque.
        QImage surface(10, 10, QImage::Format_ARGB32_Premultiplied);
        surface.fill(QColor(0x20, 0x40, 0x60));
        QPainter surfacePainter(&surface);
        DrawFocusRect(surfacePainter, 2, 2, 8, 8);
        surfacePainter.end();
        // Each colour channel is inverted (0x20 becomes 0xDF), while alpha remains 0xFF.
        QCOMPARE(surface.pixel(2, 2), qRgba(0xDF, 0xBF, 0x9F, 0xFF));
    }

    void roundedOutlines()
    {
        // Corner 3 cuts the one corner pixel; the region covers the whole surface otherwise.
        const QRegion small = styleRegion(4, 103, 33);
        QVERIFY(!small.contains(QPoint(0, 0)));
        QVERIFY(!small.contains(QPoint(102, 0)));
        QVERIFY(!small.contains(QPoint(0, 32)));
        QVERIFY(!small.contains(QPoint(102, 32)));
        QVERIFY(small.contains(QPoint(1, 0)));
        QVERIFY(small.contains(QPoint(0, 1)));
        QVERIFY(small.contains(QPoint(102, 31)));
        QVERIFY(!small.contains(QPoint(103, 10)));

        // Corner 18 follows the round style's curved outline.
        const QRegion round = styleRegion(14, 100, 40);
        QVERIFY(!round.contains(QPoint(4, 1)));
        QVERIFY(round.contains(QPoint(5, 1)));
        QVERIFY(!round.contains(QPoint(0, 5)));
        QVERIFY(round.contains(QPoint(1, 5)));
        QVERIFY(round.contains(QPoint(50, 0)));
        QVERIFY(round.contains(QPoint(0, 20)));

        // Style 5 gets the full rectangle with no corners cut.
        QCOMPARE(styleRegion(5, 50, 20), QRegion(0, 0, 50, 20));
    }

    void disabledBitmapIsOpaqueGrey()
    {
        // An odd width leaves padding at the end of each row of a packed bitmap; every
        // pixel must still come out as the mean of its own three channels.
        QImage bitmap(5, 3, QImage::Format_RGB32);
        bitmap.fill(QColor(255, 0, 0));
        bitmap.setPixel(4, 2, qRgb(10, 20, 30));
        QImage image = canvas(5, 3);
        image.fill(Qt::blue);
        QPainter painter(&image);
        DrawDisabledPicture(painter, ButtonPicture::fromBitmap(bitmap), 0, 0, 5, 3);
        painter.end();
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // A red pixel averages to 255 / 3 = 0x55, and (10 + 20 + 30) / 3 = 20 gives 0x14.
                // No blue is left anywhere, so the greyed bitmap covers its area fully.
                const quint32 expected = (x == 4 && y == 2) ? 0x141414u : 0x555555u;
                QCOMPARE(at(image, x, y), expected);
            }
        }
    }

    void disabledIconKeepsTransparency()
    {
        QImage pixels(16, 16, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 8; ++x)
                pixels.setPixel(x, y, qRgba(0, 0, 255, 255));
        }
        const ButtonPicture icon = ButtonPicture::fromIcon(QIcon(QPixmap::fromImage(pixels)));
        QImage image = canvas(16, 16);
        image.fill(QColor(0, 255, 0));
        QPainter painter(&image);
        DrawDisabledPicture(painter, icon, 0, 0, 16, 16);
        painter.end();
        // The opaque blue half turns grey (0x55), and the transparent half still shows the green
        // background.
        QCOMPARE(at(image, 2, 5), 0x555555u);
        QCOMPARE(at(image, 12, 5), 0x00FF00u);
    }
};

QTEST_MAIN(TestButtonPaint)
#include "tst_buttonpaint.moc"
