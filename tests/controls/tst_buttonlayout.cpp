/*
 * Checks how a button places and paints its picture and caption. The first tests call accessKeyOf,
 * layoutContent and pictureDrawSize directly: each starts from the ContentInput that
 * buttonOf103By33 builds and compares the positions that come back. The later tests paint a real
 * TaviButton through snapshot and read its pixels back with at and contains. Before each of those
 * test functions, init builds a fresh host and button, and cleanup destroys them, so no picture,
 * palette or hover state carries over into the next test. The numeric align and style codes are
 * judged only by the positions they produce, which each data row names.
 */
#include "controls/button/buttonlayout.h"
#include "controls/button/tavibutton.h"
#include "controls/kit/paint.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

namespace {

// Drops the alpha byte so that a pixel compares as plain 0xRRGGBB.
quint32 at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// Base input shared by the layout tests. Each test overrides only the fields it varies.
ContentInput buttonOf103By33()
{
    ContentInput input;
    input.width = 103;
    input.height = 33;
    input.text = QSize(40, 13);
    input.picture = QSize(16, 16);
    input.hasPicture = true;
    input.pictureAlign = 0;
    input.captionAlign = 1;
    input.style = 4;
    return input;
}

// An opaque solid image, used both as a picture source and as the expected content of one.
QImage filled(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Scans the rectangle with both edges inclusive and stops at the first match. Text is checked this
// way because the exact glyph pixels depend on the font.
bool contains(const QImage &image, const QRect &area, quint32 rgb)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (at(image, x, y) == rgb)
                return true;
        }
    }
    return false;
}

} // namespace

class TestButtonLayout final : public QObject
{
    Q_OBJECT

private slots:
    // A single & marks the next character as the key, and the key comes back lower-cased: "Save
    // &As" gives 'a' and "&Übernehmen" gives 'ü'. A doubled && is a literal ampersand and marks
    // nothing. A trailing & has no character to mark, so "&&&" (a literal & and then a trailing
    // one) yields no key.
    void accessKey_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QChar>("key");
        QTest::newRow("Save &As") << QStringLiteral("Save &As") << QChar(u'a');
        QTest::newRow("A&&B") << QStringLiteral("A&&B") << QChar();
        QTest::newRow("&&x&y") << QStringLiteral("&&x&y") << QChar(u'y');
        QTest::newRow("x&") << QStringLiteral("x&") << QChar();
        QTest::newRow("&") << QStringLiteral("&") << QChar();
        QTest::newRow("&&&") << QStringLiteral("&&&") << QChar();
        QTest::newRow("none") << QStringLiteral("Start") << QChar();
        QTest::newRow("beyond ASCII") << QStringLiteral("&Übernehmen") << QChar(u'ü');
    }

    void accessKey()
    {
        QFETCH(QString, caption);
        QFETCH(QChar, key);
        QCOMPARE(accessKeyOf(caption), key);
    }

    // The picture's y of 8 and the caption's y of 10 match centring a 16-high and a 13-high box in
    // 33 rows, rounded down: (33 - 16) / 2 = 8.5 and (33 - 13) / 2 = 10. With the caption centred,
    // the picture shifts it: a left-edge picture moves it from 31 to 39, and a right-edge picture
    // leaves it at 31. The edge and beside codes agree when the caption is centred. They differ
    // when the caption is aligned to one side, for example x 23 against 4 for a picture left of a
    // left-aligned caption.
    void placement_data()
    {
        QTest::addColumn<int>("pictureAlign");
        QTest::addColumn<int>("captionAlign");
        QTest::addColumn<bool>("hasPicture");
        QTest::addColumn<QPoint>("picture");
        QTest::addColumn<QPoint>("caption");
        // 103 x 33, a 16 x 16 picture and a 40 x 13 caption.
        QTest::newRow("left edge") << 0 << 1 << true << QPoint(4, 8) << QPoint(39, 10);
        QTest::newRow("left of caption") << 1 << 1 << true << QPoint(23, 8) << QPoint(42, 10);
        QTest::newRow("right edge") << 2 << 1 << true << QPoint(83, 8) << QPoint(31, 10);
        QTest::newRow("right of caption") << 3 << 1 << true << QPoint(63, 8) << QPoint(20, 10);
        QTest::newRow("behind") << 4 << 1 << true << QPoint(43, 8) << QPoint(31, 10);
        QTest::newRow("top edge") << 5 << 1 << true << QPoint(43, 4) << QPoint(31, 20);
        QTest::newRow("above") << 6 << 1 << true << QPoint(43, 4) << QPoint(31, 20);
        QTest::newRow("bottom edge") << 7 << 1 << true << QPoint(43, 13) << QPoint(31, 0);
        QTest::newRow("below") << 8 << 1 << true << QPoint(43, 13) << QPoint(31, 0);
        QTest::newRow("left edge, caption left")
            << 0 << 0 << true << QPoint(4, 8) << QPoint(24, 10);
        QTest::newRow("left of, caption left") << 1 << 0 << true << QPoint(4, 8) << QPoint(24, 10);
        QTest::newRow("right of, caption left") << 3 << 0 << true << QPoint(44, 8) << QPoint(4, 10);
        QTest::newRow("left edge, caption right")
            << 0 << 2 << true << QPoint(4, 8) << QPoint(59, 10);
        QTest::newRow("left of, caption right")
            << 1 << 2 << true << QPoint(39, 8) << QPoint(59, 10);
        QTest::newRow("right edge, caption right")
            << 2 << 2 << true << QPoint(83, 8) << QPoint(43, 10);
        QTest::newRow("no picture, left") << 0 << 0 << false << QPoint(0, 0) << QPoint(4, 10);
        QTest::newRow("no picture, centre") << 0 << 1 << false << QPoint(0, 0) << QPoint(31, 10);
        QTest::newRow("no picture, right") << 0 << 2 << false << QPoint(0, 0) << QPoint(59, 10);
    }

    void placement()
    {
        QFETCH(int, pictureAlign);
        QFETCH(int, captionAlign);
        QFETCH(bool, hasPicture);
        QFETCH(QPoint, picture);
        QFETCH(QPoint, caption);
        ContentInput input = buttonOf103By33();
        input.pictureAlign = pictureAlign;
        input.captionAlign = captionAlign;
        input.hasPicture = hasPicture;
        const ContentLayout layout = layoutContent(input);
        QCOMPARE(layout.picturePos, picture);
        QCOMPARE(layout.caption.topLeft(), caption);
        QCOMPARE(layout.caption.size(), QSize(40, 13));
    }

    // A caption with an access key starts three columns further right than the same caption
    // without one; the picture and size stay as in the base input.
    void accessKeyMovesCaptionRight()
    {
        ContentInput input = buttonOf103By33();
        const int without = layoutContent(input).caption.left();
        input.hasAccessKey = true;
        QCOMPARE(layoutContent(input).caption.left(), without + 3);
    }

    // Only some styles move the content when pressed. Style 4 stays put, while styles 0 and 8
    // shift everything one pixel right and down. Style 5 starts one pixel up and left of style 4
    // and moves three pixels when down, and its caption loses one row (height 12). Only style 4,
    // when not down, reports a focus rectangle.
    void pressedOffsets_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QPoint>("picture");
        QTest::addColumn<QRect>("caption");
        QTest::addColumn<bool>("focusRect");
        QTest::newRow("style 4") << 4 << false << QPoint(4, 8) << QRect(39, 10, 40, 13) << true;
        QTest::newRow("style 4 down")
            << 4 << true << QPoint(4, 8) << QRect(39, 10, 40, 13) << false;
        QTest::newRow("style 0 down")
            << 0 << true << QPoint(5, 9) << QRect(40, 11, 40, 13) << false;
        QTest::newRow("style 8 down")
            << 8 << true << QPoint(5, 9) << QRect(40, 11, 40, 13) << false;
        QTest::newRow("style 5") << 5 << false << QPoint(3, 7) << QRect(37, 8, 40, 13) << false;
        QTest::newRow("style 5 down")
            << 5 << true << QPoint(6, 10) << QRect(40, 12, 40, 12) << false;
    }

    void pressedOffsets()
    {
        QFETCH(int, style);
        QFETCH(bool, down);
        QFETCH(QPoint, picture);
        QFETCH(QRect, caption);
        QFETCH(bool, focusRect);
        ContentInput input = buttonOf103By33();
        input.style = style;
        input.state = down ? ButtonState::Down : ButtonState::Normal;
        const ContentLayout layout = layoutContent(input);
        QCOMPARE(layout.picturePos, picture);
        QCOMPARE(layout.caption, caption);
        QCOMPARE(layout.captionFocusRect.has_value(), focusRect);
        // The focus rectangle starts two columns left of the caption at 39 and spans 43 x 14,
        // against the caption's 40 x 13.
        if (focusRect)
            QCOMPARE(*layout.captionFocusRect, QRect(37, 10, 43, 14));
    }

    // On a 30 x 20 button a 32 x 32 picture is shrunk to 22 x 16, so the reduced size need not
    // keep the picture square.
    void pictureTooLargeIsReduced()
    {
        ContentInput input = buttonOf103By33();
        input.width = 30;
        input.height = 20;
        input.picture = QSize(32, 32);
        const ContentLayout layout = layoutContent(input);
        QCOMPARE(layout.picturePos, QPoint(4, 1));
        QCOMPARE(layout.pictureSize, QSize(22, 16));
    }

    // Size code 0 keeps the picture's own size, and an empty picture gives 0 x 0. Codes 1 to 3
    // give fixed squares of 16, 24 and 32 whether or not a picture is set.
    void pictureDrawSize()
    {
        const ButtonPicture bitmap = ButtonPicture::fromBitmap(filled(20, 12, Qt::red));
        QCOMPARE(::pictureDrawSize(0, bitmap), QSize(20, 12));
        QCOMPARE(::pictureDrawSize(0, ButtonPicture()), QSize(0, 0));
        QCOMPARE(::pictureDrawSize(1, bitmap), QSize(16, 16));
        QCOMPARE(::pictureDrawSize(2, bitmap), QSize(24, 24));
        QCOMPARE(::pictureDrawSize(3, ButtonPicture()), QSize(32, 32));
    }

    // Pictures as the button draws them: a 103 x 33 style 4 button, picture at the left edge
    // (4, 8), 16 x 16.
    void init()
    {
        // The button is a child of the host, so resetting m_host in cleanup also deletes the
        // button that m_button points to.
        m_host = std::make_unique<QWidget>();
        m_button = new TaviButton(m_host.get());
        m_button->setButtonStyle(4);
        m_button->setCaption(QString());
        m_button->setPictureAlign(0);
        m_button->setPictureSize(1);
        m_button->setGeometry(0, 0, 103, 33);
    }

    void cleanup() { m_host.reset(); }

    // The 16 x 16 slot shows red at both of its corners, (4, 8) and (19, 23), so a larger bitmap
    // is cut to its top-left part rather than scaled. An icon whose left half is red is scaled
    // down instead, so its red and blue halves both show inside the slot.
    void bitmapIsCutIconIsScaled()
    {
        QImage big = filled(32, 32, Qt::blue);
        QPainter(&big).fillRect(0, 0, 16, 16, Qt::red);
        m_button->setPicture(ButtonPicture::fromBitmap(big));
        QImage image = m_button->snapshot();
        QCOMPARE(at(image, 4, 8), 0xFF0000u);
        QCOMPARE(at(image, 19, 23), 0xFF0000u);

        QImage halves = filled(32, 32, Qt::blue);
        QPainter(&halves).fillRect(0, 0, 16, 32, Qt::red);
        m_button->setPicture(ButtonPicture::fromIcon(QIcon(QPixmap::fromImage(halves))));
        image = m_button->snapshot();
        QCOMPARE(at(image, 5, 16), 0xFF0000u);
        QCOMPARE(at(image, 18, 16), 0x0000FFu);
    }

    void maskColour()
    {
        QImage bitmap = filled(16, 16, Qt::white);
        bitmap.setPixel(8, 8, qRgb(0, 0, 0));
        m_button->setPicture(ButtonPicture::fromBitmap(bitmap));
        m_button->setMaskColor(ColorValue::rgbHex(0xFFFFFF));
        // With an empty caption, (40, 16) is bare button face. Its colour is read here so that the
        // masked pixel can be compared with it below.
        const quint32 face = at(m_button->snapshot(), 40, 16);

        // Without the mask colour the bitmap is copied opaque.
        QImage image = m_button->snapshot();
        QCOMPARE(at(image, 5, 9), 0xFFFFFFu);
        // The bitmap's black pixel at (8, 8) lands at (4 + 8, 8 + 8) in the button.
        QCOMPARE(at(image, 12, 16), 0x000000u);

        m_button->setUseMaskColor(true);
        image = m_button->snapshot();
        QCOMPARE(at(image, 5, 16), face);
        QCOMPARE(at(image, 12, 16), 0x000000u);
    }

    // When the button is disabled, the red picture turns grey (255 / 3 = 0x55 in each channel).
    // The caption takes the palette's disabled ButtonText colour, which is set to magenta here, in
    // place of the blue fore colour. A large bold caption makes sure some text pixels are fully in
    // that colour.
    void disabledPictureAndCaptionAreGrey()
    {
        QPalette palette = m_button->palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0xFF, 0x00, 0xFF));
        m_button->setPalette(palette);
        QFont font = m_button->font();
        font.setPixelSize(14);
        font.setBold(true);
        m_button->setFont(font);
        m_button->setCaption(QStringLiteral("MMMM"));
        m_button->setForeColor(ColorValue::rgbHex(0x0000FF));
        m_button->setPicture(ButtonPicture::fromBitmap(filled(16, 16, Qt::red)));
        const QRect captionArea(30, 4, 70, 26);

        QImage image = m_button->snapshot();
        QCOMPARE(at(image, 8, 12), 0xFF0000u);
        QVERIFY(contains(image, captionArea, 0x0000FFu));

        m_button->setEnabled(false);
        image = m_button->snapshot();
        QCOMPARE(at(image, 8, 12), 0x555555u);
        QVERIFY(contains(image, captionArea, 0xFF00FFu));
        QVERIFY(!contains(image, captionArea, 0x0000FFu));
    }

    void hoverPictureOfAnotherKindIsIgnored()
    {
        m_button->setPicture(ButtonPicture::fromBitmap(filled(16, 16, Qt::red)));
        m_button->setPictureHover(
            ButtonPicture::fromIcon(QIcon(QPixmap::fromImage(filled(16, 16, Qt::green)))));
        // The hover picture is an icon while the picture is a bitmap, so the red bitmap stays even
        // in the Hot state. A bitmap hover picture set afterwards shows at once, with no further
        // mouse move.
        hover();
        QCOMPARE(m_button->State(), ButtonState::Hot);
        QCOMPARE(at(m_button->snapshot(), 8, 12), 0xFF0000u);

        m_button->setPictureHover(ButtonPicture::fromBitmap(filled(16, 16, Qt::green)));
        QCOMPARE(at(m_button->snapshot(), 8, 12), 0x00FF00u);
    }

    // With no picture set, a hover picture also becomes the picture itself, with the same kind.
    void hoverPictureAloneBecomesThePicture()
    {
        m_button->setPictureHover(ButtonPicture::fromBitmap(filled(16, 16, Qt::green)));
        QCOMPARE(m_button->Picture().kind(), ButtonPicture::Kind::Bitmap);
        QCOMPARE(at(m_button->snapshot(), 8, 12), 0x00FF00u);
    }

private:
    // sendEvent delivers the move synchronously, so the state has already changed when this
    // returns.
    void hover()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 16), QPointF(50, 16), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_button, &move);
    }

    std::unique_ptr<QWidget> m_host;
    TaviButton *m_button = nullptr;
};

QTEST_MAIN(TestButtonLayout)
#include "tst_buttonlayout.moc"
