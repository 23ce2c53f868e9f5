#include "display/flashhost.h"
#include "display/flashwindow.h"
#include "display/letterpath.h"
#include "display/lettershape.h"
#include "fakedisplaysettings.h"
#include "fixtures.h"
#include "recordingprompter.h"
#include "testfonts.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// The whole window as its paint draws it, clear where nothing is drawn (a compositor that
// ignores the shape shows this).
QImage drawnPixels(FlashWindow &window)
{
    QImage drawn(window.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    window.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    return drawn.convertToFormat(QImage::Format_ARGB32);
}

// The pixels of the image that are not clear at all.
QRegion inkOf(const QImage &image, const std::function<bool(QRgb)> &isInk)
{
    QRegion ink;
    for (int y = 0; y < image.height(); ++y) {
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool in = x < image.width() && isInk(image.pixel(x, y));
            if (in && start < 0)
                start = x;
            if (!in && start >= 0) {
                ink += QRect(start, y, x - start, 1);
                start = -1;
            }
        }
    }
    return ink;
}

// The region grown by this many pixels every way.
QRegion grown(const QRegion &region, int by)
{
    QRegion result = region;
    for (int dy = -by; dy <= by; ++dy) {
        for (int dx = -by; dx <= by; ++dx)
            result += region.translated(dx, dy);
    }
    return result;
}

// Whether two regions hold the same pixels, however their rectangles are cut.
bool samePixels(const QRegion &a, const QRegion &b)
{
    return a.xored(b).isEmpty();
}

qint64 pixelCount(const QRegion &region)
{
    qint64 count = 0;
    for (const QRect &rect : region)
        count += qint64(rect.width()) * rect.height();
    return count;
}

} // namespace

class TestFlashWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TestFonts::loadMissing();
        for (const QString &family : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                                      QStringLiteral("Liberation Sans")})
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
    }

    void init()
    {
        m_settings = FakeDisplaySettings();
        m_context = Fixtures::context(m_prompter);
    }

    void shapedToTheLetters()
    {
        m_settings.where = 1; // top left: letters from 250 / 15 + 10 pixels
        m_settings.rgb = 0x00ff00;
        m_settings.fontSize = QStringLiteral("40");
        FlashWindow window(m_context, m_settings);
        window.present(QStringLiteral("I I"));

        const QPointF origin = QPointF(250.0 / 15 + 10, 250.0 / 15 + 10) +
                               QGuiApplication::primaryScreen()->geometry().topLeft();
        QCOMPARE(window.letterOrigin(), origin);
        QVERIFY(window.isVisible());
        QCOMPARE(window.color(), QColor(0, 255, 0));
        const QRegion mask = window.mask().translated(window.pos());
        QVERIFY(!mask.isEmpty());
        // Letters below and right of the origin, none above or left of it.
        QVERIFY(mask.boundingRect().left() >= int(origin.x()));
        QVERIFY(mask.boundingRect().top() >= int(origin.y()));
        // Between the two letters there is a gap that is not part of the window.
        const QRect box = mask.boundingRect();
        const int middleRow = box.center().y();
        int columnsCovered = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            columnsCovered += mask.contains(QPoint(x, middleRow)) ? 1 : 0;
        QVERIFY(columnsCovered > 0);
        QVERIFY(columnsCovered < box.width() / 2);

        // Drawn in the colour where the shape is and clear around it, so a compositor that
        // ignores the shape shows no box around the letters.
        QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
        QImage drawn(window.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        // The whole window, as the paint draws it (a compositor that ignores the mask sees this).
        window.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        drawn = drawn.convertToFormat(QImage::Format_ARGB32);
        int letters = 0;
        int clear = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                if (window.mask().contains(QPoint(x, y))) {
                    QCOMPARE(pixel, qRgba(0, 255, 0, 255));
                    ++letters;
                } else {
                    QCOMPARE(qAlpha(pixel), 0);
                    ++clear;
                }
            }
        }
        QVERIFY(letters > 0 && clear > 0);
    }

    // With every option of how a message shows at its default, the window is shaped and drawn
    // exactly as it always was: the letters' outline as QPainterPath::addText gives it, cut by
    // the pixels whose centres it holds, filled in the colour.
    void defaultsDrawAsBefore_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("location");
        QTest::newRow("I I, 40, top left")
            << QStringLiteral("I I") << QStringLiteral("DejaVu Sans") << QStringLiteral("40") << 1;
        QTest::newRow("holes, 17, middle")
            << QStringLiteral("Keep going: 0 8 B o @ %") << QStringLiteral("DejaVu Sans")
            << QStringLiteral("17") << 2;
        QTest::newRow("serif, 24, bottom right")
            << QStringLiteral("Walk more, be kind; drink water!") << QStringLiteral("DejaVu Serif")
            << QStringLiteral("24") << 3;
        QTest::newRow("small, 6, bottom left")
            << QStringLiteral("Breathe slowly and smile") << QStringLiteral("DejaVu Sans")
            << QStringLiteral("6") << 4;
        QTest::newRow("accents, 50, top right")
            << QString::fromUtf8("Été à Noël, ñ ß Øre") << QStringLiteral("DejaVu Serif")
            << QStringLiteral("50") << 0;
        QTest::newRow("large, 120, beyond the edge")
            << QStringLiteral("Wg&Q and more letters") << QStringLiteral("DejaVu Sans")
            << QStringLiteral("120") << 0;
        QTest::newRow("liberation, 17.5")
            << QStringLiteral("Message number 123 of the library")
            << QStringLiteral("Liberation Sans") << QStringLiteral("17.5") << 1;
        // Right-to-left, in a font whose joined letters overlap no other contour here.
        QTest::newRow("hebrew, 30") << QString::fromUtf8("שלום לכולם")
                                    << QStringLiteral("DejaVu Sans") << QStringLiteral("30") << 2;
    }

    void defaultsDrawAsBefore()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QString, size);
        QFETCH(int, location);
        m_settings.font = family;
        m_settings.fontSize = size;
        m_settings.where = location;
        m_settings.rgb = 0x2080ff;
        QCOMPARE(m_settings.show, ShowSettings());
        FlashWindow window(m_context, m_settings);
        window.present(text);

        QFont font(family);
        font.setPointSizeF(size.toDouble());
        QPainterPath before;
        before.addText(window.letterOrigin() + QPointF(0, QFontMetricsF(font).ascent()), font,
                       text);
        const QRect area =
            before.boundingRect().toAlignedRect() & QGuiApplication::primaryScreen()->geometry();
        const QRegion shape = LetterShape::regionOf(before, area).translated(-area.topLeft());
        QCOMPARE(window.geometry(), area);
        QVERIFY(samePixels(window.mask(), shape));
        QVERIFY(samePixels(window.inputShape(), shape));
        const QImage drawn = drawnPixels(window);
        const QRgb colour = qRgba(0xff, 0x80, 0x20, 0xff);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb expected = shape.contains(QPoint(x, y)) ? colour : 0;
                if (drawn.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
            }
        }
    }

    // Where contours overlap (a cedilla reaching under the next letter, letters joined in Arabic),
    // the letters are filled there as Qt paints them, where the shape once had holes.
    void overlappingContoursAreFilled_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::newRow("a cedilla touching the next letter")
            << QString::fromUtf8("Ça va") << QStringLiteral("DejaVu Serif");
        QTest::newRow("arabic") << QString::fromUtf8("سلام، روز خوبی داشته باشید")
                                << QStringLiteral("DejaVu Sans");
    }

    void overlappingContoursAreFilled()
    {
        QFETCH(QString, text);
        QFETCH(QString, family);
        m_settings.font = family;
        m_settings.fontSize = QStringLiteral("60");
        FlashWindow window(m_context, m_settings);
        window.present(text);
        const QRegion letters = window.mask().translated(window.pos());
        QPainterPath before;
        before.addText(window.letterOrigin() +
                           QPointF(0, QFontMetricsF(window.textFont()).ascent()),
                       window.textFont(), text);
        const QRegion holes = letters - LetterShape::regionOf(before, window.geometry());
        QVERIFY(pixelCount(holes) > 0);
        QVERIFY((LetterShape::regionOf(before, window.geometry()) - letters).isEmpty());
        // Qt's own painter fills them.
        QImage painted(window.geometry().size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        painter.setFont(window.textFont());
        painter.setPen(Qt::black);
        painter.drawText(window.letterOrigin() - QPointF(window.pos()) +
                             QPointF(0, QFontMetricsF(window.textFont()).ascent()),
                         text);
        painter.end();
        const QRegion ink = inkOf(painted, [](QRgb p) { return qAlpha(p) > 128; });
        QCOMPARE(pixelCount(holes.translated(-window.pos()) - ink), 0);
    }

    // An outline of 3 pixels and a shadow 4 pixels right and down, each in its colour: both are
    // part of the shape, which is all that is drawn and all that takes the clicks; the letters
    // stay where they were, in their colour, and the gap between two letters still lets clicks
    // through.
    void outlineAndShadowArePartOfTheShape()
    {
        m_settings.fontSize = QStringLiteral("40");
        m_settings.rgb = 0x00ff00;
        FlashWindow plain(m_context, m_settings);
        plain.present(QStringLiteral("I I"));
        const QRegion letters = plain.mask().translated(plain.pos());

        m_settings.show.outline = 3;
        m_settings.show.outlineColor = 0x0000ff;
        m_settings.show.shadow = 4;
        m_settings.show.shadowColor = 0xff0000;
        FlashWindow window(m_context, m_settings);
        window.present(QStringLiteral("I I"));
        QCOMPARE(window.letterOrigin(), plain.letterOrigin());
        const QRegion shape = window.mask().translated(window.pos());
        QVERIFY(samePixels(window.inputShape(), window.mask()));
        QVERIFY((letters - shape).isEmpty());

        const QImage drawn = drawnPixels(window);
        const auto ofColour = [&](QRgb colour) {
            return inkOf(drawn, [colour](QRgb pixel) { return pixel == colour; })
                .translated(window.pos());
        };
        const QRegion green = ofColour(qRgba(0, 255, 0, 255));
        const QRegion red = ofColour(qRgba(255, 0, 0, 255));
        const QRegion blue = ofColour(qRgba(0, 0, 255, 255));
        QVERIFY(samePixels(green, letters));
        QVERIFY(samePixels(green + red + blue, shape));
        QVERIFY(samePixels(
            inkOf(drawn, [](QRgb pixel) { return qAlpha(pixel) != 0; }).translated(window.pos()),
            shape));
        // The outline rings the letters: three pixels left of every row of a letter, and
        // nothing further than its width (and a pixel of rounding) from them.
        const QRect firstLetter = *letters.begin();
        for (int y = firstLetter.top(); y <= firstLetter.bottom(); ++y) {
            for (int dx = 1; dx <= 2; ++dx)
                QVERIFY(red.contains(QPoint(firstLetter.left() - dx, y)));
        }
        QVERIFY((red - grown(letters, 4)).isEmpty());
        // The shadow is the letters and their outline, moved: it shows below and right of them.
        QVERIFY(!blue.isEmpty());
        QVERIFY((blue - grown(letters, 4).translated(4, 4)).isEmpty());
        QVERIFY(blue.contains(letters.boundingRect().bottomRight() + QPoint(4, 4)));
        // Between the two letters, clear of the outline, clicks go through.
        const QRect box = letters.boundingRect();
        const QPoint between(box.center().x(), box.center().y());
        QVERIFY(!letters.contains(between));
        QVERIFY(!shape.contains(between));
    }

    // Where the desktop composites windows, the edges are smooth: pixels between clear and
    // solid; the shape holds every pixel drawn, and only the letters take the clicks. Without a
    // compositor every pixel is either clear or solid.
    void smoothEdgesWhereComposited()
    {
        m_settings.fontSize = QStringLiteral("30");
        m_settings.show.outline = 2;
        FlashWindow hard(m_context, m_settings);
        hard.present(QStringLiteral("Softly"));
        const QRegion hardLetters = LetterShape::regionOf(
            [&] {
                QPainterPath path;
                path.addText(hard.letterOrigin() +
                                 QPointF(0, QFontMetricsF(hard.textFont()).ascent()),
                             hard.textFont(), QStringLiteral("Softly"));
                return path;
            }(),
            hard.geometry());
        QVERIFY(!hard.isComposited());
        const QImage sharp = drawnPixels(hard);
        QVERIFY(inkOf(sharp, [](QRgb p) { return qAlpha(p) != 0 && qAlpha(p) != 255; }).isEmpty());

        FlashWindow window(m_context, m_settings);
        FlashWindow::Surface surface = FlashWindow::primarySurface();
        surface.composited = true;
        window.present(QStringLiteral("Softly"), surface);
        QVERIFY(window.isComposited());
        QCOMPARE(window.letterOrigin(), hard.letterOrigin());
        const QImage smooth = drawnPixels(window);
        const QRegion partial =
            inkOf(smooth, [](QRgb p) { return qAlpha(p) != 0 && qAlpha(p) != 255; });
        QVERIFY(pixelCount(partial) > 50);
        QVERIFY(samePixels(inkOf(smooth, [](QRgb p) { return qAlpha(p) != 0; }), window.mask()));
        // Only the letters take the pointer, not their outline.
        QVERIFY(samePixels(window.inputShape().translated(window.pos()), hardLetters));
        QVERIFY((window.inputShape() - window.mask()).isEmpty());
        QVERIFY(pixelCount(window.inputShape()) < pixelCount(window.mask()) / 2);
    }

    // The fade in and out, where the desktop composites windows: the letters come in from
    // clear, and after the show time go out before the display is told; without a compositor
    // they come and go at once.
    void fadesInAndOut_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::newRow("composited") << true;
        QTest::newRow("not composited") << false;
    }

    void fadesInAndOut()
    {
        QFETCH(bool, composited);
        m_settings.showTime = QStringLiteral("3"); // 40 ms: one test second is 10 ms
        m_settings.show.fadeMs = 300;
        FlashWindow window(m_context, m_settings);
        QSignalSpy hidden(&window, &FlashWindow::messageHidden);
        FlashWindow::Surface surface = FlashWindow::primarySurface();
        surface.composited = composited;
        QElapsedTimer clock;
        clock.start();
        window.present(QStringLiteral("fade"), surface);
        QCOMPARE(window.windowOpacity(), composited ? 0.0 : 1.0);
        QTRY_COMPARE(hidden.size(), 1);
        const qint64 elapsed = clock.elapsed();
        if (composited) {
            // In at once: the fade-in is cut short by the end of the show time.
            QVERIFY2(elapsed >= 40 + 250, qPrintable(QString::number(elapsed)));
            QCOMPARE(window.windowOpacity(), 0.0);
        } else {
            QVERIFY2(elapsed < 250, qPrintable(QString::number(elapsed)));
            QCOMPARE(window.windowOpacity(), 1.0);
        }
        QVERIFY(!window.isVisible());

        // A long show time: the fade-in ends, and the letters stay fully there.
        m_settings.showTime = QStringLiteral("1000");
        window.present(QStringLiteral("fade"), surface);
        QTRY_COMPARE(window.windowOpacity(), 1.0);
        QVERIFY(window.isVisible());
    }

    // Right-to-left and mixed text is shaped and ordered as a label lays it out: the window's
    // letters cover the pixels the label paints, to within a pixel, and the other way round.
    void textAsALabelLaysItOut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("persian") << QString::fromUtf8("امروز روز خوبی است");
        QTest::newRow("persian, joiner")
            << QString::fromUtf8("می‌خواهم کتاب بخوانم.");
        QTest::newRow("arabic, punctuation") << QString::fromUtf8("سلام!");
        QTest::newRow("arabic, digits") << QString::fromUtf8("الساعة ١٢:٣٠ الآن");
        QTest::newRow("hebrew, brackets and digits") << QString::fromUtf8("(שלום) 2024");
        QTest::newRow("persian, latin and digits") << QString::fromUtf8("سلام 123 world دنیا");
        QTest::newRow("latin first, persian inside")
            << QString::fromUtf8("Hello, سلام دنیا 12.5%!");
        QTest::newRow("hebrew first, latin inside") << QString::fromUtf8("קראתי את Qt 6 היום");
    }

    void textAsALabelLaysItOut()
    {
        QFETCH(QString, text);
        m_settings.fontSize = QStringLiteral("30");
        FlashWindow window(m_context, m_settings);
        window.present(text);
        const QRegion letters = window.mask();

        QLabel label(text);
        label.setFont(window.textFont());
        label.setTextFormat(Qt::PlainText);
        QPalette palette = label.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::Window, Qt::white);
        label.setPalette(palette);
        label.setAutoFillBackground(true);
        label.adjustSize();
        QImage painted(label.size(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        label.render(&painted);
        QRegion ink = inkOf(painted, [](QRgb p) { return qGray(p) < 128; });
        QVERIFY(!ink.isEmpty());
        // Side by side at the top left of their letters.
        ink.translate(letters.boundingRect().topLeft() - ink.boundingRect().topLeft());

        // The label's letters are hinted and smoothed, the window's cut by pixel centres: a pixel
        // of difference along the edges is the tolerance; a word in the wrong place, or a letter
        // in its wrong form, is far more than that.
        const qint64 labelOutside = pixelCount(ink - grown(letters, 1));
        const qint64 windowOutside = pixelCount(letters - grown(ink, 1));
        qInfo("%s: %lld of %lld label pixels and %lld of %lld window pixels off",
              QTest::currentDataTag(), labelOutside, pixelCount(ink), windowOutside,
              pixelCount(letters));
        QVERIFY(labelOutside <= pixelCount(ink) / 50);
        QVERIFY(windowOutside <= pixelCount(letters) / 50);
        QVERIFY(qAbs(letters.boundingRect().width() - ink.boundingRect().width()) <= 2);
    }

    void textBeyondTheScreenIsCut()
    {
        m_settings.where = 0; // top right
        m_settings.fontSize = QStringLiteral("100");
        FlashWindow window(m_context, m_settings);
        window.present(QString(200, u'W'));
        QVERIFY(window.letterOrigin().x() < 0);
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(window.geometry()));
    }

    void fontAndColourAreReadAtEachMessage()
    {
        FlashWindow window(m_context, m_settings);
        m_settings.font = QStringLiteral("DejaVu Serif");
        m_settings.fontSize = QStringLiteral("14");
        window.present(QStringLiteral("one"));
        m_settings.rgb = 0xff0000;
        m_settings.fontSize = QStringLiteral("abc"); // not a number: the size stays
        QCOMPARE(window.color(), QColor(255, 0, 0)); // the shown message keeps its colour
        window.present(QStringLiteral("two"));
        QCOMPARE(window.color(), QColor(0, 0, 255));
        QCOMPARE(window.textFont().pointSizeF(), 14.0);
        QCOMPARE(window.textFont().family(), QStringLiteral("DejaVu Serif"));
        QVERIFY(!window.textFont().bold());
    }

    // What the previous message's letters were shaped from is kept; any change shapes anew.
    void aChangedSettingShapesAnew_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("sameShape");
        QTest::newRow("nothing") << QStringLiteral("nothing") << true;
        QTest::newRow("colour only") << QStringLiteral("colour") << true;
        QTest::newRow("text") << QStringLiteral("text") << false;
        QTest::newRow("font size") << QStringLiteral("size") << false;
        QTest::newRow("font name") << QStringLiteral("font") << false;
        QTest::newRow("location") << QStringLiteral("location") << false;
    }

    void aChangedSettingShapesAnew()
    {
        QFETCH(QString, change);
        QFETCH(bool, sameShape);
        m_settings.fontSize = QStringLiteral("30");
        FlashWindow window(m_context, m_settings);
        window.present(QStringLiteral("Same text"));
        const QRegion first = window.mask().translated(window.pos());
        QString text = QStringLiteral("Same text");
        if (change == QStringLiteral("colour"))
            m_settings.rgb = 0x00ff00;
        else if (change == QStringLiteral("text"))
            text = QStringLiteral("Other text");
        else if (change == QStringLiteral("size"))
            m_settings.fontSize = QStringLiteral("31");
        else if (change == QStringLiteral("font"))
            m_settings.font = QStringLiteral("DejaVu Serif");
        else if (change == QStringLiteral("location"))
            m_settings.where = 2;
        window.present(text);
        const QRegion second = window.mask().translated(window.pos());
        QCOMPARE(second == first, sameShape);

        // The shape is the one a window made for this message alone gets.
        FlashWindow fresh(m_context, m_settings);
        fresh.present(text);
        QCOMPARE(fresh.mask().translated(fresh.pos()), second);
        QCOMPARE(fresh.geometry(), window.geometry());
    }

    void showTime_data()
    {
        QTest::addColumn<QString>("showTime");
        QTest::addColumn<int>("seconds");
        QTest::newRow("10") << "10" << 11;
        QTest::newRow("0") << "0" << 1;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("letters") << "abc" << 1;
        QTest::newRow("fraction") << "2.5" << 3;
    }

    void showTime()
    {
        QFETCH(QString, showTime);
        QFETCH(int, seconds);
        // One test second is 10 ms here; the message goes at the first whole second past the
        // show time, and not a second earlier.
        m_settings.showTime = showTime;
        FlashWindow window(m_context, m_settings);
        QSignalSpy hidden(&window, &FlashWindow::messageHidden);
        QElapsedTimer clock;
        clock.start();
        window.present(QStringLiteral("x"));
        QTRY_COMPARE(hidden.size(), 1);
        QVERIFY(clock.elapsed() >= seconds * m_context.secondMs);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.isShowing());
    }

    void showTimeChangeTakesEffectAtOnce()
    {
        m_settings.showTime = QStringLiteral("100000");
        FlashWindow window(m_context, m_settings);
        QSignalSpy hidden(&window, &FlashWindow::messageHidden);
        window.present(QStringLiteral("x"));
        m_settings.showTime = QStringLiteral("0");
        window.onShowTimeChanged();
        QTRY_COMPARE(hidden.size(), 1);
    }

    void spacesShowNothingButTakeTheirTime()
    {
        FlashWindow window(m_context, m_settings);
        QSignalSpy hidden(&window, &FlashWindow::messageHidden);
        window.present(QStringLiteral("    "));
        QVERIFY(!window.isVisible());
        QTRY_COMPARE(hidden.size(), 1);
    }

    // With Announce on, the window is an alert named by its message, for a screen reader to speak
    // as it appears; otherwise the plain window it always was.
    void announcedAsAnAlert_data()
    {
        QTest::addColumn<bool>("announce");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }

    void announcedAsAnAlert()
    {
        QFETCH(bool, announce);
        m_settings.show.announce = announce;
        FlashWindow window(m_context, m_settings);
        window.present(QStringLiteral("Breathe"));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(face->role(), announce ? QAccessible::AlertMessage : QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name),
                 announce ? QStringLiteral("Breathe") : QStringLiteral("Form1"));
        window.present(QStringLiteral("Smile"));
        QCOMPARE(face->text(QAccessible::Name),
                 announce ? QStringLiteral("Smile") : QStringLiteral("Form1"));
        // It never takes the keyboard's focus from the window the user works in.
        QVERIFY(!face->state().focusable);
    }

    void noLocationShowsTheMessageInTheMiddle()
    {
        m_settings.where = -1;
        FlashWindow window(m_context, m_settings);
        window.present(QStringLiteral("centre"));
        QVERIFY(window.isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(window.geometry().center().x() - screen.center().x()) < 30);
    }

    void floatsAboveWithoutTakingTheFocus()
    {
        FlashWindow window(m_context, m_settings);
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(flags.testFlag(Qt::X11BypassWindowManagerHint));
        QVERIFY(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        QVERIFY(window.testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!window.isVisible());
        QVERIFY(window.x() < 0); // off the screen until the first message
    }

    void hostMakesAndEndsTheWindow()
    {
        FlashHost host(m_context, m_settings);
        QSignalSpy hidden(&host, &FlashHost::messageHidden);
        QVERIFY(!host.window());
        host.showMessage(QStringLiteral("one"));
        FlashWindow *first = host.window();
        QVERIFY(first && first->isVisible());
        QTRY_COMPARE(hidden.size(), 1);
        host.showMessage(QStringLiteral("two"));
        QCOMPARE(host.window(), first); // reused between messages
        host.removeMessage();
        QVERIFY(!host.window());
        QTest::qWait(30);
        QCOMPARE(hidden.size(), 1); // the removed message's time ended with it
    }

private:
    RecordingPrompter m_prompter;
    FakeDisplaySettings m_settings;
    AppContext m_context;
};

QTEST_MAIN(TestFlashWindow)
#include "tst_flashwindow.moc"
