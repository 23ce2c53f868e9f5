/*
 * Checks that LetterShape::regionOf turns a text outline into the same pixels that filling that
 * outline into a bitmap sets. Each data row places one text in one font and size at a given
 * top-left point. The test function builds the outline, clips its pixel bounds to a 1024 by 768
 * area, and has both sides build a region over that area. It then counts the pixels where the two
 * regions disagree and allows only a small share of them.
 */
#include "display/lettershape.h"

#include <QBitmap>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

// The shape of a message, built from the outline of its letters, covers the pixels that painting
// the letters into a bitmap covered, as the flash window once built it.
class TestLetterShape final : public QObject
{
    Q_OBJECT

private slots:
    // The rows cover letters with holes, very small and very large sizes, fractional and negative
    // origins, a right-to-left script, accented letters and a text of spaces alone.
    void matchesThePaintedShape_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<QPointF>("origin");
        const QPointF topLeft(250.0 / 15 + 10, 250.0 / 15 + 10);
        QTest::newRow("I I, 40") << QStringLiteral("I I") << QStringLiteral("DejaVu Sans") << 40.0
                                 << topLeft;
        QTest::newRow("holes, 17") << QStringLiteral("Keep going: 0 8 B o @ %")
                                   << QStringLiteral("DejaVu Sans") << 17.0 << topLeft;
        QTest::newRow("small, 6") << QStringLiteral("Breathe slowly and smile")
                                  << QStringLiteral("DejaVu Sans") << 6.0 << QPointF(12.3, 40.7);
        QTest::newRow("serif, 24")
            << QStringLiteral("Walk more, be kind; drink water!") << QStringLiteral("DejaVu Serif")
            << 24.0 << QPointF(100.5, 300.25);
        QTest::newRow("tahoma, 17") << QStringLiteral("Message number 123 of the library")
                                    << QStringLiteral("Tahoma") << 17.0 << topLeft;
        QTest::newRow("arabic, 30")
            << QString::fromUtf8("سلام، روز خوبی داشته باشید") << QStringLiteral("DejaVu Sans")
            << 30.0 << QPointF(400.333, 500.666);
        QTest::newRow("large, 120") << QStringLiteral("Wg&Q") << QStringLiteral("DejaVu Sans")
                                    << 120.0 << QPointF(-30.2, 200);
        QTest::newRow("accents, 50")
            << QString::fromUtf8("Ça été Øre ñ ß") << QStringLiteral("DejaVu Serif") << 50.0
            << QPointF(10.9, 10.1);
        QTest::newRow("tiny, 4") << QStringLiteral("small print, all of it")
                                 << QStringLiteral("DejaVu Sans") << 4.0 << topLeft;
        QTest::newRow("spaces") << QStringLiteral("    ") << QStringLiteral("DejaVu Sans") << 17.0
                                << topLeft;
    }

    void matchesThePaintedShape()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(double, pointSize);
        QFETCH(QPointF, origin);
        QFont font(family);
        font.setPointSizeF(pointSize);
        QPainterPath path;
        // addText places the baseline at the given point, so adding the ascent puts the top of the
        // line at the row's origin.
        path.addText(origin + QPointF(0, QFontMetricsF(font).ascent()), font, text);
        // toAlignedRect rounds outward to whole pixels, and the intersection clips rows such as
        // the large one with a negative x. An empty path, such as a row of spaces may give, leaves
        // the area empty.
        const QRect area = path.boundingRect().toAlignedRect() & QRect(0, 0, 1024, 768);

        const QRegion built = LetterShape::regionOf(path, area);
        const QRegion painted = paintedShape(path, area);
        // Emptiness must agree on its own because the tolerance below lets through up to 4 pixels
        // even when nothing is painted.
        QCOMPARE(built.isEmpty(), painted.isEmpty());
        // The built region must stay inside the area it was asked to cover.
        QVERIFY(area.contains(built.boundingRect()) || built.isEmpty());
        // The XOR keeps the pixels in exactly one of the two regions. For example, 10000 covered
        // pixels allow max(4, 10000 / 200) = 50 of them.
        const qint64 differing = pixels(built.xored(painted));
        const qint64 covered = pixels(painted);
        qInfo("%s: %lld of %lld pixels differ", QTest::currentDataTag(), differing, covered);
        // The outline is followed to the same pixel centres; only pixels the outline passes
        // within a rounding of their centre may fall the other way: a few at most.
        QVERIFY2(differing <= std::max<qint64>(4, covered / 200),
                 qPrintable(QStringLiteral("%1 of %2").arg(differing).arg(covered)));
    }

private:
    // The shape as the letters painted into a bitmap give it.
    static QRegion paintedShape(const QPainterPath &path, const QRect &area)
    {
        // An empty area gives an empty region without painting, which matches an empty built
        // region.
        if (area.isEmpty())
            return {};
        QBitmap bitmap(area.size());
        bitmap.fill(Qt::color0);
        QPainter painter(&bitmap);
        // The bitmap starts at the area's top-left, so the painter is shifted to draw path
        // coordinates into bitmap pixels.
        painter.translate(-area.topLeft());
        // No antialiasing is turned on for this painter, so each pixel ends up either set or
        // clear.
        painter.fillPath(path, Qt::color1);
        painter.end();
        // The region comes from the set pixels in bitmap coordinates and is moved back to the
        // path's coordinates so it can be compared with the built region.
        return QRegion(bitmap).translated(area.topLeft());
    }

    // Sums the areas of the region's rectangles, which do not overlap. Products are taken in
    // qint64 so that large regions cannot overflow int.
    static qint64 pixels(const QRegion &region)
    {
        qint64 count = 0;
        for (const QRect &rect : region)
            count += qint64(rect.width()) * rect.height();
        return count;
    }
};

QTEST_MAIN(TestLetterShape)
#include "tst_lettershape.moc"
