#include "controls/button/buttonlayout.h"
#include "controls/button/tavibutton.h"
#include "look/commandbutton.h"
#include "look/fonts.h"
#include "look/programicon.h"
#include "platform/colorvalue.h"

#include <QFontInfo>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

QImage rendered(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 2 + metrics.ascent(), text);
    return image;
}

// The ink of a text: its darkness summed over its pixels, in whole black pixels.
double ink(const QFont &font, const QString &text)
{
    const QImage image = rendered(font, text);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += 255 - qGray(image.pixel(x, y));
    return sum / 255;
}

// The widest run of blank columns between the first and the last inked column of a text.
int widestGap(const QFont &font, const QString &text)
{
    const QImage image = rendered(font, text);
    QList<bool> inked;
    for (int x = 0; x < image.width(); ++x) {
        bool any = false;
        for (int y = 0; y < image.height() && !any; ++y)
            any = qGray(image.pixel(x, y)) < 160;
        inked.append(any);
    }
    int widest = 0;
    int run = 0;
    const qsizetype first = inked.indexOf(true);
    const qsizetype last = inked.lastIndexOf(true);
    for (qsizetype x = first; x >= 0 && x <= last; ++x) {
        run = inked.at(x) ? 0 : run + 1;
        widest = std::max(widest, run);
    }
    return widest;
}

} // namespace

// The program's own look: its command buttons, its icon and its font.
class TestLook final : public QObject
{
    Q_OBJECT

private slots:
    void commandButton()
    {
        auto host = std::make_unique<QWidget>();
        TaviButton *button =
            placeCommandButton(host.get(), QStringLiteral("cmdStart"), QStringLiteral("Start"),
                               CommandIcon::Start, 0, QRect(8, 8, 121, 33));
        QCOMPARE(button->objectName(), QStringLiteral("cmdStart"));
        QCOMPARE(button->ButtonStyle(), 4);
        QCOMPARE(button->BackColor(), ColorValue::rgbHex(0xE3E3E3));
        QCOMPARE(button->Caption(), QStringLiteral("Start"));
        QCOMPARE(button->PictureAlign(), 0);
        QCOMPARE(button->Picture().kind(), ButtonPicture::Kind::Icon);
        QCOMPARE(pictureDrawSize(button->PictureSize(), button->Picture()), QSize(16, 16));
        QCOMPARE(button->geometry(), QRect(8, 8, 121, 33));
    }

    // Bold text in the panel font is visibly heavier than regular text, and a bold path reads
    // without gaps after its slashes.
    void boldLooksBold()
    {
        loadTahoma();
        QCOMPARE(QFontInfo(panelFont()).family(), QStringLiteral("Tahoma"));
        QFont bold = panelFont();
        bold.setBold(true);
        const QString text = QStringLiteral("Category name: Settings Help About");
        const double regularInk = ink(panelFont(), text);
        const double boldInk = ink(bold, text);
        qInfo("ink of \"%s\" in the panel font: regular %.0f, bold %.0f (%.0f%% more)",
              qPrintable(text), regularInk, boldInk, (boldInk / regularInk - 1) * 100);
        QVERIFY(boldInk >= regularInk * 1.25);

        // In the panel font and at the help pages' 10 points.
        const QString path = QStringLiteral("/tmp/Sunveil/Help/index.html");
        for (const double points : {8.25, 10.0}) {
            QFont regular = panelFont();
            regular.setPointSizeF(points);
            bold.setPointSizeF(points);
            const int regularGap = widestGap(regular, path);
            const int boldGap = widestGap(bold, path);
            qInfo("widest gap in \"%s\" at %g points: regular %d pixels, bold %d", qPrintable(path),
                  points, regularGap, boldGap);
            QVERIFY(boldGap <= regularGap);
        }
    }

    void programIconIsDrawn()
    {
        const QImage image = programPicture(32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(qAlpha(image.pixel(16, 14)) == 255); // the sun
        QVERIFY(!programIcon().availableSizes().isEmpty());
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
