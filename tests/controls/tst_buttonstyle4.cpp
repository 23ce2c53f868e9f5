/*
 * Checks a TaviButton set to style 4 at 103 by 33 pixels by reading exact colours from its
 * snapshot in the normal, hot, pressed, focused, default and disabled states, and compares that
 * snapshot with what the button draws on screen. The helpers in the anonymous namespace build
 * mouse, activation and focus events and deliver them at once with sendEvent, so each state is
 * reached without a real pointer or window manager. init builds a new host and button before every
 * slot, and cleanup deletes the host, which deletes the button with it.
 */
#include "controls/button/tavibutton.h"
#include "controls/kit/paint.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

// The style of every button on the program's windows, on #E3E3E3 at 103 by 33 pixels.
namespace {

// Masks off the alpha byte, so every comparison is against a plain 0xRRGGBB value whatever alpha
// the snapshot format holds.
quint32 at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFFu;
}

// The buttons argument is the set held during the move, while the event's own button stays
// NoButton, as a move never changes a button.
void moveTo(TaviButton &button, QPointF pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, pos, button.mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

// Only a press is sent, with no release, so the button is still held when the test takes its
// snapshot.
void press(TaviButton &button, QPointF pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, button.mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

// Sending WindowActivate directly is what makes IsHostActive true here; the host is never shown in
// these slots.
void activate(QWidget &window)
{
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
}

// A FocusIn event is sent instead of calling setFocus, so the button takes focus even though its
// window is neither shown nor active.
void giveFocus(TaviButton &button)
{
    QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&button, &event);
}

} // namespace

// Each slot works on the button that init has just made, so states set by one slot never carry
// into the next.
class TestButtonStyle4 final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The host owns the button through the Qt parent, so resetting m_host in cleanup also
        // deletes m_button.
        m_host = std::make_unique<QWidget>();
        m_button = new TaviButton(m_host.get(), QStringLiteral("cmdTest"));
        m_button->setButtonStyle(4);
        // An empty caption keeps text ink off the sampled pixels, so every checked point shows
        // only frame and face colours.
        m_button->setCaption(QString());
        // At 103 by 33 the last column is 102 and the last row 32, which are the edge pixels the
        // tests sample.
        m_button->setGeometry(10, 10, 103, 33);
    }

    void cleanup() { m_host.reset(); }

    // Setting style 4 on its own is enough to give the E3E3E3 back colour and turn the focus
    // rectangle off.
    void newStyleFourIsE3()
    {
        QCOMPARE(m_button->BackColor(), ColorValue::rgbHex(0xE3E3E3));
        QCOMPARE(m_button->ShowFocusRect(), false);
    }

    void normal()
    {
        const QImage image = m_button->snapshot();
        // Column 0, row 0 and column 102 are the outer frame; column 1 and row 31 just inside them
        // are the white inner frame.
        QCOMPARE(at(image, 0, 10), 0x707070u);
        QCOMPARE(at(image, 50, 0), 0x707070u);
        QCOMPARE(at(image, 102, 20), 0x707070u);
        QCOMPARE(at(image, 1, 10), 0xFFFFFFu);
        QCOMPARE(at(image, 50, 31), 0xFFFFFFu);
        // The pixel one step in from each corner has the same colour in all four corners, and hot
        // and down keep it too.
        for (const QPoint p : {QPoint(1, 1), QPoint(101, 1), QPoint(1, 31), QPoint(101, 31)})
            QCOMPARE(at(image, p.x(), p.y()), 0x5F96BEu);
        // Upper face from ShiftColor(base, 0.05) = #F0F0F0 towards the base colour; its first
        // row lies under the white frame, its second is still #F0F0F0, the last above the
        // lower face (row 15) #EBEBEB.
        QCOMPARE(at(image, 5, 2), 0xF0F0F0u);
        QCOMPARE(at(image, 5, 15), 0xEBEBEBu);
        // The lower face starts at row 16 with ShiftColor(base, -0.02) = #DEDEDE and runs
        // towards ShiftColor(base, -0.15) = #BDBDBD over 31 rows; row 30 is #CFCFCF.
        QCOMPARE(at(image, 5, 16), 0xDEDEDEu);
        QCOMPARE(at(image, 5, 30), 0xCFCFCFu);
    }

    // The host is shown and exposed so that grab() paints through the widget's normal paint path
    // rather than through snapshot().
    void paintsOnScreenAsInItsSnapshot()
    {
        m_host->resize(200, 100);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        const QImage onScreen = m_button->grab().toImage();
        const QImage snapshot = m_button->snapshot();
        // Checking the sizes first keeps the point comparisons inside both images.
        QCOMPARE(onScreen.size(), snapshot.size());
        for (const QPoint p :
             {QPoint(0, 10), QPoint(1, 1), QPoint(5, 2), QPoint(50, 20), QPoint(101, 31)})
            QCOMPARE(at(onScreen, p.x(), p.y()), at(snapshot, p.x(), p.y()));
    }

    void hot()
    {
        // Point 50, 16 lies inside the button, and a move with no buttons held makes the button
        // hot.
        moveTo(*m_button, QPointF(50, 16));
        QCOMPARE(m_button->State(), ButtonState::Hot);
        const QImage image = m_button->snapshot();
        QCOMPARE(at(image, 0, 10), 0x3275A7u);
        // Hot changes only the outer frame to 3275A7; column 1 keeps the white inner frame.
        QCOMPARE(at(image, 1, 10), 0xFFFFFFu);
        QCOMPARE(at(image, 50, 5), 0xE2F6FFu);  // the upper face, #E4F7FF to #DAF3FF
        QCOMPARE(at(image, 2, 5), 0xD2F0FFu);   // the left band's second column
        QCOMPARE(at(image, 50, 20), 0xBFE8FFu); // the lower face, #C1E9FF to #AEE1FD
        QCOMPARE(at(image, 1, 1), 0x5F96BEu);
    }

    void down()
    {
        // The pointer moves in first, so the press lands on a hot button and brings it to Down.
        moveTo(*m_button, QPointF(50, 16));
        press(*m_button, QPointF(50, 16));
        QCOMPARE(m_button->State(), ButtonState::Down);
        const QImage image = m_button->snapshot();
        QCOMPARE(at(image, 0, 10), 0x1D415Cu);
        // Down draws the bottom row 32 in the same dark colour as the left edge.
        QCOMPARE(at(image, 50, 32), 0x1D415Cu);
        // The inner shadow lines under the top edge and down the left side.
        QCOMPARE(at(image, 50, 1), 0x719CB3u);
        QCOMPARE(at(image, 50, 2), 0xA9C6D6u);
        QCOMPARE(at(image, 50, 3), 0xB9D9ECu);
        QCOMPARE(at(image, 1, 2), 0x73B0CFu);
        QCOMPARE(at(image, 50, 10), 0xC2E4F6u);
        QCOMPARE(at(image, 50, 20), 0x9AD2F0u);
        QCOMPARE(at(image, 1, 1), 0x5F96BEu);
    }

    void focusedInActiveWindow()
    {
        // The host is activated before focus is given, because focus colours appear only in an
        // active window, as focusNeedsAnActiveWindow checks.
        activate(*m_host);
        QVERIFY(m_button->IsHostActive());
        giveFocus(*m_button);
        QVERIFY(m_button->HasFocus());
        QCOMPARE(m_button->ShowFocusRect(), false);
        QImage image = m_button->snapshot();
        QCOMPARE(at(image, 0, 10), 0x3275A7u);
        // Focus turns the inner frame at column 1 to 48D8FB, while the outer frame takes the same
        // 3275A7 that hot uses.
        QCOMPARE(at(image, 1, 10), 0x48D8FBu);
        // No dotted rectangle: the pixels at 2, 2 .. stay the face colour.
        QCOMPARE(at(image, 4, 2), 0xF0F0F0u);
        QCOMPARE(at(image, 2, 10), at(image, 3, 10));

        // With ShowFocusRect the dotted rectangle inverts every other pixel.
        m_button->setShowFocusRect(true);
        image = m_button->snapshot();
        // Inverting F0F0F0 gives 0F0F0F, since 0xF0F0F0 XOR 0xFFFFFF = 0x0F0F0F, and column 5
        // beside it is untouched: the dots fall on every other pixel.
        QCOMPARE(at(image, 4, 2), 0x0F0F0Fu);
        QCOMPARE(at(image, 5, 2), 0xF0F0F0u);

        // Hot, the same button shows the hot frame with a white inner frame.
        m_button->setShowFocusRect(false);
        // The focused button becomes hot here, and hot wins: the inner frame turns white again.
        moveTo(*m_button, QPointF(50, 16));
        image = m_button->snapshot();
        QCOMPARE(at(image, 0, 10), 0x3275A7u);
        QCOMPARE(at(image, 1, 10), 0xFFFFFFu);
    }

    void focusNeedsAnActiveWindow()
    {
        // Without activate the host stays inactive, so the focused button draws the normal 707070
        // frame and white inner frame.
        giveFocus(*m_button);
        QVERIFY(!m_button->IsHostActive());
        const QImage image = m_button->snapshot();
        QCOMPARE(at(image, 0, 10), 0x707070u);
        QCOMPARE(at(image, 1, 10), 0xFFFFFFu);
    }

    void shownAsDefault()
    {
        activate(*m_host);
        // With the host active, a button displayed as default reports ShownAsDefault and takes the
        // same 48D8FB inner frame that focus gives.
        m_button->setDisplayAsDefault(true);
        QVERIFY(m_button->ShownAsDefault());
        const QImage image = m_button->snapshot();
        QCOMPARE(at(image, 1, 10), 0x48D8FBu);
    }

    // The two rows show that the disabled drawing is the same whether or not the pointer made the
    // button hot first.
    void disabled_data()
    {
        QTest::addColumn<bool>("hot");
        QTest::newRow("normal") << false;
        QTest::newRow("pointer over it") << true;
    }

    void disabled()
    {
        QFETCH(bool, hot);
        if (hot)
            moveTo(*m_button, QPointF(50, 16));
        // The button is disabled after the hover move, so the checks show that disabled drawing is
        // used over hot.
        m_button->setEnabled(false);
        const QImage image = m_button->snapshot();
        // Rows 10 and 25 share one colour, so a disabled face is flat, with no upper and lower
        // halves.
        QCOMPARE(at(image, 50, 10), 0xEBEBEBu); // ShiftColor(base, 0.03)
        QCOMPARE(at(image, 50, 25), 0xEBEBEBu);
        QCOMPARE(at(image, 0, 10), 0xA3A3A3u); // ShiftColor(base, -0.25)
        QCOMPARE(at(image, 1, 10), 0xFFFFFFu); // ShiftColor(base, 0.25)
        QCOMPARE(at(image, 1, 1), 0xDBDBDBu);  // ShiftColor(base, -0.03)
    }

    void outlineIsRounded()
    {
        // The mask is read only after the window is exposed.
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // Point 0, 0 is cut from the mask while 1, 0 beside it is kept, so the top-left corner
        // loses one pixel.
        QVERIFY(!m_button->mask().contains(QPoint(0, 0)));
        QVERIFY(m_button->mask().contains(QPoint(1, 0)));
        // After the resize to 60 by 40 the bottom-right pixel 59, 39 is cut, so the mask follows
        // the new size.
        m_button->resize(60, 40);
        QVERIFY(!m_button->mask().contains(QPoint(59, 39)));
        QVERIFY(m_button->mask().contains(QPoint(58, 39)));
    }

private:
    // Owns the host widget and, through it, the button; it is null between cleanup and the next
    // init.
    std::unique_ptr<QWidget> m_host;
    // Not owned here: the pointer is left dangling after cleanup until init sets it again.
    TaviButton *m_button = nullptr;
};

// Supplies main, which creates the application object the widgets need and runs every private slot
// in turn.
QTEST_MAIN(TestButtonStyle4)
#include "tst_buttonstyle4.moc"
