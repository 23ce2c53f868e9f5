/*
 * Checks the pixels that OrlaFrames draws into its surface() image: the outline, the gap left in
 * the top edge for the caption and where the caption's ink falls for each alignment, rounded or
 * square corners, clipping in a narrow frame, the style 0 preset, the picture drawn under other
 * styles, redrawing after being covered or resized, and following the application palette. Fixture
 * builds a frame with four distinct colours and a fixed DejaVu Sans font on a host of its own, and
 * inkColumns finds the caption as the pixels in none of those colours. initTestCase first makes
 * sure that font exists, since the expected positions are derived from captionSize measured in it.
 */
#include "controls/frame/orlaframes.h"
#include "platform/colorvalue.h"
#include "testfonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using ColorValue::rgb;

namespace {

// Colours that cannot be mistaken for one another, nor for a blend of caption and fill.
const QColor Back(0, 160, 0);
const QColor Fill(255, 255, 255);
const QColor Outline(0, 0, 255);
const QColor Text(255, 0, 0);

// A frame with the colours above and a fixed font, on a host window of its own.
struct Fixture
{
    QWidget host;
    // host is declared first and so built first; the frame is its child and is deleted with the
    // fixture.
    OrlaFrames *frame = new OrlaFrames(&host);

    // The caption is set last, after font, colours, corners and alignment, so its measured size
    // and place use all of them.
    Fixture(const QString &caption, qint32 alignment, QSize size, bool rounded = true)
    {
        frame->resize(size);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9);
        frame->setFontFrom(font);
        frame->setBackColor(ColorValue::fromColor(Back));
        frame->setFillColor(ColorValue::fromColor(Fill));
        frame->setFrameColor(ColorValue::fromColor(Outline));
        frame->setTextColor(ColorValue::fromColor(Text));
        frame->setRoundedCorner(rounded);
        frame->setAlignment(alignment);
        frame->setCaption(caption);
    }

    // Reads the stored surface rather than the screen, so checks work while the host is never
    // shown.
    QColor at(int x, int y) const { return frame->surface().pixelColor(x, y); }
};

// The columns where any pixel is neither background, fill nor outline: the caption's ink.
QPair<int, int> inkColumns(const QImage &image, int rows)
{
    // With no ink the result stays at width and -1, which emptyCaptionPutsTheTopEdgeOnRowZero
    // checks for.
    int first = image.width();
    int last = -1;
    // Only the first rows rows are scanned, so a caller can limit the search to the caption's
    // height.
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color != Back && color != Fill && color != Outline) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

} // namespace

class TestOrlaFramesDrawing final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected gap and ink positions are worked out from captionSize, so they depend on
        // this font being present.
        TestFonts::loadMissing();
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")));
    }

    void emptyCaptionPutsTheTopEdgeOnRowZero()
    {
        Fixture f(QString(), OrlaFrames::AlignLeft, QSize(120, 60));
        // With no caption the caption size is 0 by 0, so the top edge falls on row 0.
        QCOMPARE(f.frame->frameTop(), 0);
        QCOMPARE(f.frame->captionSize(), QSize(0, 0));
        // Columns 6 to 113 leave out the ends, where the rounded corners curve away from row 0.
        for (int x = 6; x < 114; ++x)
            QCOMPARE(f.at(x, 0), Outline);
        QCOMPARE(f.at(0, 30), Outline);
        QCOMPARE(f.at(119, 30), Outline);
        QCOMPARE(f.at(60, 59), Outline);
        QCOMPARE(f.at(60, 30), Fill);
        QCOMPARE(inkColumns(f.frame->surface(), 60).second, -1);
    }

    void gapAndCaptionFollowAlignment_data()
    {
        QTest::addColumn<qint32>("alignment");
        QTest::addColumn<int>("width");
        // Alignment 7 is expected to centre like 2, and the odd width 201 checks the halving when
        // (width - w) is odd.
        QTest::newRow("left") << 0 << 200;
        QTest::newRow("right") << 1 << 200;
        QTest::newRow("centre, even width") << 2 << 200;
        QTest::newRow("centre, odd width") << 2 << 201;
        QTest::newRow("other values centre") << 7 << 200;
    }

    void gapAndCaptionFollowAlignment()
    {
        QFETCH(qint32, alignment);
        QFETCH(int, width);
        Fixture f(QStringLiteral("Emphasis"), alignment, QSize(width, 80));
        const int w = f.frame->captionSize().width();
        const int h = f.frame->captionSize().height();
        QVERIFY(w > 20);
        QVERIFY(h > 8);
        // The top edge sits at half the caption height, rounded: h = 13 gives 6.5, which nearbyint
        // in the default rounding mode takes to 6.
        const int top = int(std::nearbyint(h / 2.0));
        QCOMPARE(f.frame->frameTop(), top);

        // Left puts the gap at 15, right at width - w - 21, and centre at half the spare width;
        // with width 201 and w 60 that is 70.5, which rounds to 70.
        int x = 0;
        if (alignment == 0)
            x = 15;
        else if (alignment == 1)
            x = width - w - 21;
        else
            x = int(std::nearbyint((width - w) / 2.0));

        // The top edge runs up to x, is interrupted from x to x + W + 6 (end excluded) and runs
        // on from there.
        QCOMPARE(f.at(x - 1, top), Outline);
        for (int i = x; i < x + w + 6; ++i)
            QVERIFY2(f.at(i, top) != Outline, qPrintable(QString::number(i)));
        QCOMPARE(f.at(x + w + 6, top), Outline);
        // Above the frame is the background; below the top edge the fill.
        QCOMPARE(f.at(x - 1, top - 1), Back);
        QCOMPARE(f.at(width / 2, 60), Fill);

        // The caption's ink starts at x + 3, give or take its first letter's bearing, and stays
        // inside the caption rectangle.
        const auto [first, last] = inkColumns(f.frame->surface(), h);
        QVERIFY2(first >= x + 3 && first <= x + 5, qPrintable(QString::number(first)));
        QVERIFY2(last < x + w + 3, qPrintable(QString::number(last)));
        // Searching all 80 rows finds the same first column, so nothing left of the caption draws
        // in a colour outside the four.
        QCOMPARE(inkColumns(f.frame->surface(), 80).first, first);
    }

    void cornersAreRoundedOrSquare_data()
    {
        QTest::addColumn<bool>("rounded");
        QTest::newRow("rounded") << true;
        QTest::newRow("square") << false;
    }

    void cornersAreRoundedOrSquare()
    {
        QFETCH(bool, rounded);
        Fixture f(QStringLiteral("Box"), OrlaFrames::AlignLeft, QSize(100, 70), rounded);
        const int top = f.frame->frameTop();
        // Each corner pixel sits on the top edge at frameTop or on the bottom row 69.
        const QPoint corners[] = {{0, top}, {99, top}, {0, 69}, {99, 69}};
        for (const QPoint corner : corners)
            QCOMPARE(f.at(corner.x(), corner.y()), rounded ? Back : Outline);
        // The sides themselves are there either way, one pixel wide.
        QCOMPARE(f.at(0, 40), Outline);
        QCOMPARE(f.at(1, 40), Fill);
        QCOMPARE(f.at(99, 40), Outline);
        QCOMPARE(f.at(98, 40), Fill);
        QCOMPARE(f.at(50, 69), Outline);
        QCOMPARE(f.at(50, 68), Fill);
        QCOMPARE(f.at(80, top), Outline);
        QCOMPARE(f.at(80, top + 1), Fill);
        if (rounded) {
            // The curve of a 10 x 10 ellipse, closed and the same in every corner.
            const QPoint outline[] = {{3, 0}, {4, 0}, {1, 1}, {2, 1}, {1, 2}, {0, 3}, {0, 4}};
            const QPoint outside[] = {{0, 0}, {2, 0}, {0, 1}, {0, 2}};
            const QPoint inside[] = {{3, 1}, {2, 2}, {1, 3}};
            for (int corner = 0; corner < 4; ++corner) {
                // Bit 0 of the corner number mirrors x about column 99 and bit 1 mirrors y about
                // row 69; otherwise y counts down from the top edge, so corner 3 reads point (3,
                // 0) at 96, 66.
                const auto at = [&](QPoint p) {
                    const int x = corner & 1 ? 99 - p.x() : p.x();
                    const int y = corner & 2 ? 69 - p.y() : top + p.y();
                    return f.at(x, y);
                };
                for (const QPoint p : outline)
                    QCOMPARE(at(p), Outline);
                for (const QPoint p : outside)
                    QCOMPARE(at(p), Back);
                for (const QPoint p : inside)
                    QCOMPARE(at(p), Fill);
            }
        }
    }

    void narrowFrameClipsTheCaption()
    {
        Fixture f(QStringLiteral("Instructive message"), OrlaFrames::AlignRight, QSize(60, 50));
        const int w = f.frame->captionSize().width();
        // A frame narrower than w + 21 makes the right-aligned gap start left of column 0.
        QVERIFY(60 < w + 21);
        const int top = f.frame->frameTop();
        // The same right-alignment rule as in gapAndCaptionFollowAlignment, here giving a negative
        // start.
        const int x = 60 - w - 21;
        QVERIFY(x < 0);
        // The gap starts before the frame's left edge; the top edge resumes at x + W + 6.
        for (int i = 0; i < x + w + 6; ++i)
            QVERIFY(f.at(i, top) != Outline);
        QCOMPARE(f.at(x + w + 6, top), Outline);
        QCOMPARE(f.at(59, 30), Outline);
        QCOMPARE(f.at(0, 30), Outline);
        // What shows of the caption is clipped at the caption rectangle's right end.
        const auto [first, last] = inkColumns(f.frame->surface(), 50);
        QVERIFY(first >= 0);
        // Any ink that shows stays left of x + w + 3, the right end of the caption rectangle.
        QVERIFY(last < x + w + 3);
    }

    void styleZeroPresetDrawsBlueCaptionOnTheRight()
    {
        Fixture f(QStringLiteral("Settings"), OrlaFrames::AlignLeft, QSize(200, 60));
        // The host window colour, which the preset is expected to put in the fill.
        const quint32 hostBack = ColorValue::fromColor(f.host.palette().color(QPalette::Window));
        QSignalSpy spy(f.frame, &OrlaFrames::propertyChanged);
        // Style 0 is a preset: it rewrites alignment, fill, frame, text box and text colours and
        // reports a key for each and for Style; the keys are sorted so their order does not
        // matter.
        f.frame->setStyleIndex(0);
        QStringList keys;
        for (const QList<QVariant> &arguments : spy)
            keys.append(arguments.at(0).toString());
        keys.sort();
        QCOMPARE(keys, QStringList({QStringLiteral("Alignment"), QStringLiteral("FillColor"),
                                    QStringLiteral("FrameColor"), QStringLiteral("Style"),
                                    QStringLiteral("TextBoxColor"), QStringLiteral("TextBoxHeight"),
                                    QStringLiteral("TextColor")}));
        QCOMPARE(f.frame->TextColor(), rgb(3, 54, 207));
        QCOMPARE(f.frame->FrameColor(), rgb(195, 195, 195));
        QCOMPARE(f.frame->Alignment(), OrlaFrames::AlignRight);
        QCOMPARE(f.frame->TextBoxColor(), rgb(255, 255, 255));
        QCOMPARE(f.frame->TextBoxHeight(), 22);
        QCOMPARE(f.frame->FillColor(), hostBack);

        const int top = f.frame->frameTop();
        const int w = f.frame->captionSize().width();
        QCOMPARE(f.at(0, 40), QColor(195, 195, 195));
        // With right alignment the gap starts at 200 - w - 21, so the pixel one to its left is
        // still outline.
        QCOMPARE(f.at(200 - w - 22, top), QColor(195, 195, 195));
        // The caption sits right of the middle and is drawn in the preset blue: its darkest
        // pixels are exactly that colour.
        bool blue = false;
        // Only the caption rows are searched, and every pixel in the preset blue must lie right of
        // column 100.
        for (int y = 0; y < f.frame->captionSize().height(); ++y) {
            for (int x = 0; x < 200; ++x) {
                const QColor color = f.at(x, y);
                if (color == QColor(3, 54, 207)) {
                    blue = true;
                    QVERIFY(x > 100);
                }
            }
        }
        QVERIFY(blue);
    }

    void otherStylesDrawNoFrameAndPlaceThePicture_data()
    {
        QTest::addColumn<qint32>("style");
        QTest::addColumn<qint32>("iconAlignment");
        QTest::addColumn<int>("left");
        // Left places the 20-pixel picture at column 6, right at 100 - 6 - 20 = 74; -1 marks that
        // style 0 draws none.
        QTest::newRow("style 0 never draws it") << 0 << 0 << -1;
        QTest::newRow("left") << 3 << 0 << 6;
        QTest::newRow("right") << 3 << 1 << 100 - 6 - 20;
    }

    void otherStylesDrawNoFrameAndPlaceThePicture()
    {
        QFETCH(qint32, style);
        QFETCH(qint32, iconAlignment);
        QFETCH(int, left);
        Fixture f(QStringLiteral("Pic"), OrlaFrames::AlignLeft, QSize(100, 50));
        QPixmap picture(8, 8);
        picture.fill(QColor(255, 0, 255));
        f.frame->setPicture(picture);
        f.frame->setIconSize(20);
        f.frame->setIconAlignment(iconAlignment);
        // A non-zero style keeps the colours as they are.
        const quint32 frameColor = f.frame->FrameColor();
        f.frame->setStyleIndex(style);
        if (style != 0)
            QCOMPARE(f.frame->FrameColor(), frameColor);

        // box grows to the bounding rectangle of every magenta pixel, and magenta counts them.
        int magenta = 0;
        QRect box;
        const QImage &surface = f.frame->surface();
        for (int y = 0; y < surface.height(); ++y) {
            for (int x = 0; x < surface.width(); ++x) {
                const QColor color = surface.pixelColor(x, y);
                if (color == QColor(255, 0, 255)) {
                    ++magenta;
                    box |= QRect(x, y, 1, 1);
                } else if (style != 0) {
                    QCOMPARE(color, Back);
                }
            }
        }
        if (left < 0) {
            QCOMPARE(magenta, 0);
        } else {
            // The 8 by 8 picture is scaled to the 20-pixel icon size at row 2, so the box is 20 by
            // 20 and holds 20 x 20 = 400 pixels.
            QCOMPARE(box, QRect(left, 2, 20, 20));
            QCOMPARE(magenta, 400);
        }
    }

    void drawingSurvivesBeingCoveredAndResized()
    {
        Fixture f(QStringLiteral("About"), OrlaFrames::AlignLeft, QSize(150, 80));
        f.host.resize(200, 120);
        // A cover over the whole host is raised and then hidden, so the frame must be painted
        // again from what it exposes.
        auto *cover = new QWidget(&f.host);
        cover->setAutoFillBackground(true);
        cover->setGeometry(0, 0, 200, 120);
        f.host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        cover->raise();
        cover->hide();
        // QTRY waits for the repaint, after which the screen matches the stored surface.
        QTRY_COMPARE(f.frame->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     f.frame->surface());
        QCOMPARE(f.at(0, 40), Outline);

        // Resizing redraws the surface at once at 90 by 60, with the right edge at 89 and the
        // bottom row at 59.
        f.frame->resize(90, 60);
        QCOMPARE(f.frame->surface().size(), QSize(90, 60));
        QCOMPARE(f.at(89, 40), Outline);
        QCOMPARE(f.at(45, 59), Outline);
        QTRY_COMPARE(f.frame->grab().toImage().convertToFormat(QImage::Format_RGB32),
                     f.frame->surface());
    }

    void systemColoursFollowThePalette()
    {
        Fixture f(QString(), OrlaFrames::AlignLeft, QSize(60, 40));
        // As the comparisons show, system colour 10 is drawn from the palette's Mid, 5 from Base
        // and 15 from Button.
        f.frame->setFrameColor(ColorValue::systemColor(10));
        f.frame->setFillColor(ColorValue::systemColor(5));
        f.frame->setBackColor(ColorValue::systemColor(15));
        const QPalette original = QApplication::palette();
        QCOMPARE(f.at(0, 20).rgb(), original.color(QPalette::Mid).rgb());
        QCOMPARE(f.at(30, 20).rgb(), original.color(QPalette::Base).rgb());

        QPalette changed = original;
        changed.setColor(QPalette::Mid, QColor(1, 2, 3));
        changed.setColor(QPalette::Base, QColor(4, 5, 6));
        changed.setColor(QPalette::Button, QColor(7, 8, 9));
        QApplication::setPalette(changed);
        // QTRY waits for the frame to react to the palette change and redraw its surface.
        QTRY_COMPARE(f.at(0, 20), QColor(1, 2, 3));
        QCOMPARE(f.at(30, 20), QColor(4, 5, 6));
        QCOMPARE(f.at(0, 0), QColor(7, 8, 9));
        QCOMPARE(f.frame->palette().color(QPalette::Window), QColor(7, 8, 9));
        // Putting the palette back keeps any later slot from drawing with the changed colours.
        QApplication::setPalette(original);
    }
};

// Supplies main with an application object and runs each slot, once for each row of the
// data-driven ones.
QTEST_MAIN(TestOrlaFramesDrawing)
#include "tst_orlaframesdrawing.moc"
