#include "controls/button/buttonlayout.h"
#include "controls/button/tavibutton.h"
#include "look/commandbutton.h"
#include "look/programicon.h"
#include "platform/colorvalue.h"

#include <QTest>

#include <memory>

// The program's own look: its command buttons and its icon.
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
