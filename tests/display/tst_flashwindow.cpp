#include "display/flashhost.h"
#include "display/flashwindow.h"
#include "fakedisplaysettings.h"
#include "fixtures.h"
#include "recordingprompter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

class TestFlashWindow final : public QObject
{
    Q_OBJECT

private slots:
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
