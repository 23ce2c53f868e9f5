/*
 * Drives a TaviButton with synthetic Qt events sent straight to it by QApplication::sendEvent, so
 * most tests need neither a shown window nor a real pointer. The tests check the order of the
 * signals it raises, its visual State, the colour defaults of each style, Windows virtual-key
 * codes, check-box mode, access keys, its minimum size, saving and loading through a PropertyBag,
 * cursor settings and painting. Before each test, init builds a new host with an 80x25 button at
 * (10,10) and an EventLog on that button. cleanup destroys the host, and the button and log go
 * with it. Most tests call EventLog::take between steps so that each comparison sees only the
 * events raised since the last one.
 */
#include "controls/button/tavibutton.h"
#include "controls/kit/inputcodes.h"
#include "controls/kit/paint.h"
#include "controls/kit/propertybag.h"
#include "look/commandicons.h"
#include "recordingprompter.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <utility>

namespace {

// The events a button raises, in order, by name.
class EventLog final : public QObject
{
public:
    // The log is a child of the button, so it is destroyed with it. Each signal is recorded by
    // name, and key signals add their code, so Enter shows up as "KeyDown 13".
    explicit EventLog(TaviButton *button)
        : QObject(button)
    {
        connect(button, &TaviButton::Click, this, [this] { names << QStringLiteral("Click"); });
        connect(button, &TaviButton::DblClick, this,
                [this] { names << QStringLiteral("DblClick"); });
        connect(button, &TaviButton::MouseEnter, this,
                [this] { names << QStringLiteral("MouseEnter"); });
        connect(button, &TaviButton::MouseLeave, this,
                [this] { names << QStringLiteral("MouseLeave"); });
        connect(button, &TaviButton::MouseMove, this,
                [this](int, int, float, float) { names << QStringLiteral("MouseMove"); });
        connect(button, &TaviButton::MouseDown, this,
                [this](int, int, float, float) { names << QStringLiteral("MouseDown"); });
        connect(button, &TaviButton::MouseUp, this,
                [this](int, int, float, float) { names << QStringLiteral("MouseUp"); });
        connect(button, &TaviButton::KeyDown, this,
                [this](int code, int) { names << QStringLiteral("KeyDown %1").arg(code); });
        connect(button, &TaviButton::KeyUp, this,
                [this](int code, int) { names << QStringLiteral("KeyUp %1").arg(code); });
    }

    // Returns the names recorded so far and leaves the list empty.
    QStringList take() { return std::exchange(names, {}); }

    QStringList names;
};

// pos is in button coordinates and the global position comes from mapToGlobal. which is the button
// that changed, and held is the set of buttons down after the event.
void mouse(TaviButton &button, QEvent::Type type, QPointF pos, Qt::MouseButton which,
           Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, button.mapToGlobal(pos), which, held, Qt::NoModifier);
    QApplication::sendEvent(&button, &event);
}

void moveTo(TaviButton &button, QPointF pos, Qt::MouseButtons held = Qt::NoButton)
{
    mouse(button, QEvent::MouseMove, pos, Qt::NoButton, held);
}

void press(TaviButton &button, QPointF pos)
{
    mouse(button, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}

void release(TaviButton &button, QPointF pos)
{
    // After a release the left button is no longer held, so held is NoButton.
    mouse(button, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}

void key(TaviButton &button, QEvent::Type type, int qtKey, Qt::KeyboardModifiers modifiers = {},
         bool autoRepeat = false)
{
    // Only Space is given text, a single blank; every other key is sent with empty text.
    const QString text = qtKey == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(type, qtKey, modifiers, text, autoRepeat);
    QApplication::sendEvent(&button, &event);
}

void activate(QWidget &window, bool active)
{
    // Activation is sent to the host window, and the button has to react to its host's state.
    QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &event);
}

// A point well inside the 80x25 button. releaseOutsideDoesNotClick shows that column 0, row 0 and
// x = 80 do not count as inside.
const QPointF Inside(40, 12);

} // namespace

class TestTaviButton final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before every test function, so no test sees state left over from another.
    void init()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(300, 200);
        // The name given becomes the initial caption, which newButton checks as "cmdTest".
        m_button = new TaviButton(m_host.get(), QStringLiteral("cmdTest"));
        m_button->setGeometry(10, 10, 80, 25);
        m_log = new EventLog(m_button);
    }

    // Destroying the host also deletes the button and its EventLog, both of which are its
    // children, so m_button and m_log dangle until the next init.
    void cleanup() { m_host.reset(); }

    // Construction defaults, which differ from the load defaults checked in
    // loadDefaultsAndNamesWithoutCase (style 1, no focus rect).
    void newButton()
    {
        QCOMPARE(m_button->Caption(), QStringLiteral("cmdTest"));
        QCOMPARE(m_button->ButtonStyle(), 0);
        QCOMPARE(m_button->BackColor(), SystemColor::ButtonFace);
        QCOMPARE(m_button->ForeColor(), SystemColor::ButtonText);
        QCOMPARE(m_button->ShowFocusRect(), true);
        QCOMPARE(m_button->PictureAlign(), 1);
        QCOMPARE(m_button->CaptionAlign(), 1);
        QCOMPARE(m_button->MaskColor(), ColorValue::rgbHex(0xE0E0E0));
        QCOMPARE(m_button->Font().family(), QStringLiteral("Tahoma"));
    }

    void settersTellWhatChanged()
    {
        // The first argument of each PropertyChanged emission is the property name. Signals are
        // emitted in setter order, and setEnabled reports "Enabled" too.
        QSignalSpy changed(m_button, &TaviButton::PropertyChanged);
        m_button->setCaption(QStringLiteral("Stop"));
        m_button->setPictureAlign(0);
        m_button->setEnabled(false);
        QStringList names;
        for (const QList<QVariant> &arguments : changed)
            names << arguments.first().toString();
        QCOMPARE(names, QStringList({QStringLiteral("Caption"), QStringLiteral("PictureAlign"),
                                     QStringLiteral("Enabled")}));
    }

    // For each style, the back colour, fore colour and focus-rect setting that setButtonStyle
    // applies.
    void styleDefaults_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<quint32>("back");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<bool>("focusRect");
        QTest::newRow("1") << 1 << SystemColor::ButtonFace << SystemColor::ButtonText << true;
        QTest::newRow("4") << 4 << ColorValue::rgbHex(0xE3E3E3) << SystemColor::ButtonText << false;
        QTest::newRow("5") << 5 << ColorValue::rgbHex(0x006DAA) << ColorValue::rgbHex(0xFFFFFF)
                           << true;
        QTest::newRow("7") << 7 << ColorValue::rgbHex(0xADD1FF) << SystemColor::ButtonText << false;
        QTest::newRow("12") << 12 << SystemColor::ButtonFace << SystemColor::ButtonText << false;
        QTest::newRow("14") << 14 << ColorValue::rgbHex(0xD0D0D0) << SystemColor::ButtonText
                            << false;
        QTest::newRow("15") << 15 << ColorValue::rgbHex(0xA7CAE6) << SystemColor::ButtonText
                            << true;
    }

    void styleDefaults()
    {
        QFETCH(int, style);
        QFETCH(quint32, back);
        QFETCH(quint32, fore);
        QFETCH(bool, focusRect);
        // A custom colour is set first to show that changing the style replaces it with the
        // style's default instead of keeping it.
        m_button->setBackColor(ColorValue::rgbHex(0x123456));
        m_button->setButtonStyle(style);
        QCOMPARE(m_button->BackColor(), back);
        QCOMPARE(m_button->ForeColor(), fore);
        QCOMPARE(m_button->ShowFocusRect(), focusRect);
    }

    void clickOrder()
    {
        // The first move raises MouseMove before MouseEnter, and the button becomes Hot.
        moveTo(*m_button, Inside);
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("MouseMove"), QStringLiteral("MouseEnter")}));
        QCOMPARE(m_button->State(), ButtonState::Hot);
        press(*m_button, Inside);
        QCOMPARE(m_button->State(), ButtonState::Down);
        release(*m_button, Inside);
        // Click comes between MouseDown and MouseUp, not after MouseUp.
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("MouseDown"), QStringLiteral("Click"),
                                             QStringLiteral("MouseUp")}));
        // The pressed look stays until the next move.
        QCOMPARE(m_button->State(), ButtonState::Down);
        moveTo(*m_button, Inside);
        QCOMPARE(m_button->State(), ButtonState::Hot);
    }

    void doubleClickOrder()
    {
        moveTo(*m_button, Inside);
        m_log->take();
        press(*m_button, Inside);
        release(*m_button, Inside);
        // Qt sends a double-click event in place of the second press. It raises MouseDown then
        // DblClick, and the release that follows still raises Click and MouseUp.
        mouse(*m_button, QEvent::MouseButtonDblClick, Inside, Qt::LeftButton, Qt::LeftButton);
        release(*m_button, Inside);
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("MouseDown"), QStringLiteral("Click"),
                                             QStringLiteral("MouseUp"), QStringLiteral("MouseDown"),
                                             QStringLiteral("DblClick"), QStringLiteral("Click"),
                                             QStringLiteral("MouseUp")}));
    }

    // Release points that count as outside: beyond the edges and also on column 0, row 0 and x
    // equal to the width 80.
    void releaseOutsideDoesNotClick_data()
    {
        QTest::addColumn<QPointF>("at");
        QTest::newRow("right of it") << QPointF(95, 12);
        QTest::newRow("above it") << QPointF(40, -3);
        QTest::newRow("column 0") << QPointF(0, 12);
        QTest::newRow("row 0") << QPointF(40, 0);
        QTest::newRow("column width") << QPointF(80, 12);
    }

    void releaseOutsideDoesNotClick()
    {
        QFETCH(QPointF, at);
        moveTo(*m_button, Inside);
        m_log->take();
        press(*m_button, Inside);
        release(*m_button, at);
        // Without a Click, the press and the release still raise MouseDown and MouseUp.
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("MouseDown"), QStringLiteral("MouseUp")}));
    }

    void otherButtonsRaiseOnlyMouseUp()
    {
        moveTo(*m_button, Inside);
        m_log->take();
        // A right-button press raises no MouseDown and leaves the button Hot; only the release
        // raises MouseUp.
        mouse(*m_button, QEvent::MouseButtonPress, Inside, Qt::RightButton, Qt::RightButton);
        mouse(*m_button, QEvent::MouseButtonRelease, Inside, Qt::RightButton, Qt::NoButton);
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("MouseUp")}));
        QCOMPARE(m_button->State(), ButtonState::Hot);
    }

    void draggedOffAndBack()
    {
        moveTo(*m_button, Inside);
        press(*m_button, Inside);
        m_log->take();
        // With the left button held, the point (120, 12) lies past the 80-pixel width. Each such
        // move logs MouseLeave, MouseMove and MouseEnter, and the state shows Hot.
        moveTo(*m_button, QPointF(120, 12), Qt::LeftButton);
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("MouseLeave"), QStringLiteral("MouseMove"),
                              QStringLiteral("MouseEnter")}));
        QCOMPARE(m_button->State(), ButtonState::Hot);
        moveTo(*m_button, QPointF(130, 12), Qt::LeftButton);
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("MouseLeave"), QStringLiteral("MouseMove"),
                              QStringLiteral("MouseEnter")}));
        // Back inside with the button still held, only MouseMove is raised and the pressed look
        // returns.
        moveTo(*m_button, Inside, Qt::LeftButton);
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("MouseMove")}));
        QCOMPARE(m_button->State(), ButtonState::Down);
    }

    void leavingShowsNormal()
    {
        moveTo(*m_button, Inside);
        // A Leave event without a move clears the inside flag, shows Normal and raises MouseLeave.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_button, &leave);
        QCOMPARE(m_button->State(), ButtonState::Normal);
        QVERIFY(!m_button->IsMouseInside());
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("MouseMove"), QStringLiteral("MouseEnter"),
                              QStringLiteral("MouseLeave")}));
    }

    void enterClicksAtEveryKeyDown()
    {
        // Every Enter press, auto-repeats included, raises Click and then KeyDown 13. The release
        // raises nothing, not even KeyUp, and the state never leaves Normal.
        key(*m_button, QEvent::KeyPress, Qt::Key_Return);
        key(*m_button, QEvent::KeyPress, Qt::Key_Return, {}, true);
        key(*m_button, QEvent::KeyPress, Qt::Key_Return, {}, true);
        key(*m_button, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("Click"), QStringLiteral("KeyDown 13"),
                              QStringLiteral("Click"), QStringLiteral("KeyDown 13"),
                              QStringLiteral("Click"), QStringLiteral("KeyDown 13")}));
        QCOMPARE(m_button->State(), ButtonState::Normal);
    }

    void spaceClicksOnRelease()
    {
        key(*m_button, QEvent::KeyPress, Qt::Key_Space);
        // Space shows the pressed look at once and sets the space-down flag that the release
        // depends on.
        QCOMPARE(m_button->State(), ButtonState::Down);
        QVERIFY(m_button->IsSpaceDown());
        key(*m_button, QEvent::KeyPress, Qt::Key_Space, {}, true);
        // An auto-repeat press raises KeyDown again, while an auto-repeat release raises nothing
        // and leaves the button pressed.
        key(*m_button, QEvent::KeyRelease, Qt::Key_Space, {}, true);
        QCOMPARE(m_log->take(),
                 QStringList({QStringLiteral("KeyDown 32"), QStringLiteral("KeyDown 32")}));
        key(*m_button, QEvent::KeyRelease, Qt::Key_Space);
        // Only the real release clicks, raising Click before KeyUp 32, and it clears the
        // space-down flag.
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("Click"), QStringLiteral("KeyUp 32")}));
        QCOMPARE(m_button->State(), ButtonState::Normal);
        QVERIFY(!m_button->IsSpaceDown());
    }

    void spaceReleasedWithPointerInsideShowsHot()
    {
        moveTo(*m_button, Inside);
        key(*m_button, QEvent::KeyPress, Qt::Key_Space);
        key(*m_button, QEvent::KeyRelease, Qt::Key_Space);
        // With the pointer still inside, releasing Space returns the button to Hot rather than
        // Normal.
        QCOMPARE(m_button->State(), ButtonState::Hot);
        QCOMPARE(m_log->names.count(QStringLiteral("Click")), 1);
    }

    // The pointer coming in without a move (a window gone from over the button, the pointer back
    // at the pixel it left from) shows the hot look, and a press then the pressed one.
    void thePointerEntersWithoutMoving()
    {
        // The enter event carries the point in button, host and global coordinates.
        QEnterEvent enter(Inside, m_button->mapTo(m_host.get(), Inside),
                          m_button->mapToGlobal(Inside));
        QApplication::sendEvent(m_button, &enter);
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("MouseEnter")}));
        QCOMPARE(m_button->State(), ButtonState::Hot);
        QVERIFY(m_button->IsMouseInside());
        press(*m_button, Inside);
        QCOMPARE(m_button->State(), ButtonState::Down);
    }

    // Qt key and modifiers paired with the Windows virtual-key code expected in KeyDown. Letters
    // give the code of the capital letter (a is 65), and shifted symbols give their unshifted key
    // (Shift+1 is 49, not the code of "!"). The keypad modifier gives digits and operators their
    // keypad codes (keypad 5 is 101, plain 7 is 55), but keypad Home keeps Home's 36.
    void keysCarryWindowsKeyCodes_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << int(Qt::AltModifier) << 18;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << 16;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << int(Qt::ControlModifier) << 17;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 33;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 34;
        QTest::newRow("End") << int(Qt::Key_End) << 0 << 35;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0 << 36;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << 45;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << 46;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 40;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << 8;
        QTest::newRow("a") << int(Qt::Key_A) << 0 << 65;
        QTest::newRow("Shift+z") << int(Qt::Key_Z) << int(Qt::ShiftModifier) << 90;
        QTest::newRow("7") << int(Qt::Key_7) << 0 << 55;
        QTest::newRow("Shift+1") << int(Qt::Key_Exclam) << int(Qt::ShiftModifier) << 49;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << 0 << 123;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 101;
        QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << 106;
        QTest::newRow("keypad Home, Num Lock off") << int(Qt::Key_Home) << keypad << 36;
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << 0 << 186;
        QTest::newRow("question mark") << int(Qt::Key_Question) << int(Qt::ShiftModifier) << 191;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << 0 << 20;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << 0 << 19;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << 144;
        QTest::newRow("context menu") << int(Qt::Key_Menu) << 0 << 93;
    }

    void keysCarryWindowsKeyCodes()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        key(*m_button, QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers));
        // contains rather than an exact list, because some keys also raise other events, as Enter
        // raises Click.
        QVERIFY(m_log->names.contains(QStringLiteral("KeyDown %1").arg(code)));
    }

    // Tab moves the focus before the button sees it, but has its code too. A letter of another
    // script is known by its key's place on the keyboard.
    void keysTheButtonDoesNotSeeAndOtherLayouts()
    {
        // Tab and Backtab both give 9.
        QCOMPARE(InputCodes::virtualKeyOf(Qt::Key_Tab, false), 9);
        QCOMPARE(InputCodes::virtualKeyOf(Qt::Key_Backtab, false), 9);
        // virtualKeyAtXkbKeycode maps a physical XKB keycode to a code: 38 gives 'A', 58 gives
        // 'M', 10 gives '1' and 48 gives 222.
        QCOMPARE(InputCodes::virtualKeyAtXkbKeycode(38), int('A')); // Persian "ش" on that key
        QCOMPARE(InputCodes::virtualKeyAtXkbKeycode(58), int('M'));
        QCOMPARE(InputCodes::virtualKeyAtXkbKeycode(10), int('1'));
        QCOMPARE(InputCodes::virtualKeyAtXkbKeycode(48), 222); // German "ä"
        QCOMPARE(InputCodes::virtualKeyAtXkbKeycode(9), 0);    // Escape is known by its key already
        // The Qt key of the Persian letter gives 0 from virtualKeyOf, so such a letter only gets a
        // code through its keycode.
        QCOMPARE(InputCodes::virtualKeyOf(0x0634, false), 0);
    }

    // In check-box mode each Space press, auto-repeats included, flips Value, and Click comes only
    // at the real release.
    void spaceInCheckBoxModeTogglesAtEveryKeyDown()
    {
        m_button->setCheckBoxMode(true);
        key(*m_button, QEvent::KeyPress, Qt::Key_Space);
        QCOMPARE(m_button->Value(), true);
        key(*m_button, QEvent::KeyPress, Qt::Key_Space, {}, true);
        QCOMPARE(m_button->Value(), false);
        key(*m_button, QEvent::KeyPress, Qt::Key_Space, {}, true);
        QCOMPARE(m_button->Value(), true);
        QVERIFY(!m_log->names.contains(QStringLiteral("Click")));
        key(*m_button, QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(m_log->names.count(QStringLiteral("Click")), 1);
        // Three presses flip Value three times, so it ends true, and the single release clicks
        // once.
        QCOMPARE(m_button->Value(), true);
    }

    void altSpaceDoesNothing()
    {
        // With Alt held, Space is ignored entirely: it shows no pressed look, sets no space-down
        // flag and raises no KeyDown 32.
        key(*m_button, QEvent::KeyPress, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(m_button->State(), ButtonState::Normal);
        QVERIFY(!m_button->IsSpaceDown());
        // Its release does not click either.
        key(*m_button, QEvent::KeyRelease, Qt::Key_Space);
        QVERIFY(!m_log->names.contains(QStringLiteral("Click")));
        QVERIFY(!m_log->names.contains(QStringLiteral("KeyDown 32")));
    }

    // Focus order follows creation order: m_button, second, third. Right and Down move forward, Up
    // and Left move back.
    void arrowsMoveTheFocus()
    {
        auto *second = new TaviButton(m_host.get(), QStringLiteral("cmdSecond"));
        auto *third = new TaviButton(m_host.get(), QStringLiteral("cmdThird"));
        // Focus changes need a shown, exposed window.
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        second->setFocus();
        // QTRY_COMPARE polls the event loop, because focus moves may be applied asynchronously.
        QTRY_COMPARE(m_host->focusWidget(), second);
        key(*second, QEvent::KeyPress, Qt::Key_Right);
        QTRY_COMPARE(m_host->focusWidget(), third);
        key(*third, QEvent::KeyPress, Qt::Key_Up);
        QTRY_COMPARE(m_host->focusWidget(), second);
        key(*second, QEvent::KeyPress, Qt::Key_Left);
        QTRY_COMPARE(m_host->focusWidget(), m_button);
    }

    // At 15 twips per pixel, 220 twips is about 14.7 pixels, and the expected minimum is 15.
    void neverSmallerThan220Twips()
    {
        QCOMPARE(TaviButton::MinimumPixels, 15);
        m_button->resize(10, 5);
        // Each dimension is held to the minimum separately, so 10x5 becomes 15x15 and 100x12
        // becomes 100x15.
        QCOMPARE(m_button->size(), QSize(15, 15));
        m_button->resize(100, 12);
        QCOMPARE(m_button->size(), QSize(100, 15));
    }

    void valueOutsideCheckBoxModeStaysFalse()
    {
        moveTo(*m_button, Inside);
        QCOMPARE(m_button->State(), ButtonState::Hot);
        // Outside check-box mode setValue leaves Value false, yet it still resets the look from
        // Hot to Normal.
        m_button->setValue(true);
        QCOMPARE(m_button->Value(), false);
        QCOMPARE(m_button->State(), ButtonState::Normal);
    }

    void checkBoxMode()
    {
        // Style 4 is the one whose checked look is the pressed State.
        m_button->setButtonStyle(4);
        m_button->setCheckBoxMode(true);
        moveTo(*m_button, Inside);
        press(*m_button, Inside);
        release(*m_button, Inside);
        QCOMPARE(m_button->Value(), true);
        // A checked button of style 4 shows pressed, even after the pointer leaves.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_button, &leave);
        QCOMPARE(m_button->State(), ButtonState::Down);
        m_button->setValue(false);
        QCOMPARE(m_button->State(), ButtonState::Normal);

        // Style 0 has its own checked look and stays Normal.
        m_button->setButtonStyle(0);
        m_button->setValue(true);
        QCOMPARE(m_button->State(), ButtonState::Normal);

        // Leaving check-box mode keeps the Normal look.
        m_button->setCheckBoxMode(false);
        QCOMPARE(m_button->State(), ButtonState::Normal);
    }

    void accessKey()
    {
        m_button->setCaption(QStringLiteral("Save &As"));
        // The "&" marks the access key, which AccessKey reports in lower case.
        QCOMPARE(m_button->AccessKey(), QChar(u'a'));
        m_button->AccessKeyPress('a');
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("Click")}));

        m_button->setCheckBoxMode(true);
        // In check-box mode an access-key press both toggles Value and raises Click.
        m_button->AccessKeyPress('a');
        QCOMPARE(m_button->Value(), true);
        QCOMPARE(m_log->take(), QStringList({QStringLiteral("Click")}));
        // As a default or cancel button in check-box mode Enter and Esc do nothing.
        m_button->AccessKeyPress(13);
        m_button->AccessKeyPress(27);
        QCOMPARE(m_button->Value(), true);
        QCOMPARE(m_log->take(), QStringList());

        // A disabled button ignores access-key presses.
        m_button->setEnabled(false);
        m_button->AccessKeyPress('a');
        QCOMPARE(m_log->take(), QStringList());
    }

    void altAndTheKeyClicks()
    {
        m_button->setCaption(QStringLiteral("Save &As"));
        m_host->show();
        m_host->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QSignalSpy clicks(m_button, &TaviButton::Click);
        // Unlike the other key tests this goes through the real window path, so the host has to be
        // shown and active for Alt+A to reach the button.
        QTest::keyClick(m_host.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(clicks.count(), 1);

        m_button->setCaption(QStringLiteral("Save As"));
        QTest::keyClick(m_host.get(), Qt::Key_A, Qt::AltModifier);
        // Once the caption has no "&", Alt+A clicks nothing and the count stays 1.
        QCOMPARE(clicks.count(), 1);
    }

    void hostActivation()
    {
        activate(*m_host, true);
        QVERIFY(m_button->IsHostActive());
        // Space is pressed first so that deactivation has a space-down flag to clear.
        key(*m_button, QEvent::KeyPress, Qt::Key_Space);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(m_button, &focusIn);
        QVERIFY(m_button->HasFocus());

        // Deactivating the host drops focus, clears the space-down flag and returns the button to
        // Normal.
        activate(*m_host, false);
        QVERIFY(!m_button->IsHostActive());
        QVERIFY(!m_button->HasFocus());
        QVERIFY(!m_button->IsSpaceDown());
        QCOMPARE(m_button->State(), ButtonState::Normal);
    }

    void style3TurnsItsCaptionWhileDown()
    {
        m_button->setButtonStyle(3);
        moveTo(*m_button, Inside);
        press(*m_button, Inside);
        // Style 3 turns the caption white while pressed. Since the pressed look lasts until the
        // next move, the colour stays white after the release.
        QCOMPARE(m_button->ForeColor(), ColorValue::rgbHex(0xFFFFFF));
        release(*m_button, Inside);
        QCOMPARE(m_button->ForeColor(), ColorValue::rgbHex(0xFFFFFF));
        moveTo(*m_button, Inside);
        QCOMPARE(m_button->ForeColor(), SystemColor::ButtonText);
    }

    // Points outside the painted face for a style: a corner, a shadow margin, or a corner while
    // the button has focus.
    void hostColourAroundTheFace_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QPoint>("outside");
        QTest::newRow("style 3 corner") << 3 << false << QPoint(0, 0);
        QTest::newRow("style 5 shadow margin") << 5 << false << QPoint(78, 1);
        QTest::newRow("style 14 focused, corner") << 14 << true << QPoint(1, 1);
    }

    void hostColourAroundTheFace()
    {
        QFETCH(int, style);
        QFETCH(bool, focused);
        QFETCH(QPoint, outside);
        // The host's window colour is changed so that pixels taken from it can be told apart.
        QPalette palette = m_host->palette();
        palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
        m_host->setPalette(palette);
        m_button->setButtonStyle(style);
        if (focused) {
            QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(m_button, &focusIn);
        }
        const QImage image = m_button->snapshot();
        // Masking with 0xFFFFFF drops the alpha byte, so only the RGB value is compared with the
        // host colour.
        QCOMPARE(image.pixel(outside) & 0xFFFFFFu, 0x123456u);
    }

    void savedForm()
    {
        PropertyBag bag;
        // These are the save defaults (style 1, caption "tavibutton", no focus rect, host font),
        // which differ from the construction defaults.
        m_button->setButtonStyle(1);
        m_button->setCaption(QStringLiteral("tavibutton"));
        m_button->setShowFocusRect(false);
        m_button->setFont(m_host->font());
        m_button->WriteProperties(bag);
        // A button at its save defaults writes nothing.
        QCOMPARE(bag.names(), QStringList());

        m_button->setButtonStyle(4);
        m_button->setCaption(QStringLiteral("&Start"));
        m_button->setPictureSize(1);
        m_button->setUseMaskColor(true);
        m_button->setCheckBoxMode(true);
        m_button->setValue(true);
        m_button->WriteProperties(bag);
        // Names come out in the saved form's order and with its spelling, "pictureSize" and
        // "UseMaskCOlor" included. BackColor is written because style 4 changed it to its own
        // default.
        QCOMPARE(bag.names(),
                 QStringList({QStringLiteral("ButtonStyle"), QStringLiteral("BackColor"),
                              QStringLiteral("Caption"), QStringLiteral("CheckBoxMode"),
                              QStringLiteral("Value"), QStringLiteral("pictureSize"),
                              QStringLiteral("UseMaskCOlor")}));

        // The loaded button is built without a name, so every value checked comes from the bag.
        TaviButton loaded(m_host.get());
        loaded.ReadProperties(bag);
        QCOMPARE(loaded.ButtonStyle(), 4);
        QCOMPARE(loaded.BackColor(), ColorValue::rgbHex(0xE3E3E3));
        QCOMPARE(loaded.Caption(), QStringLiteral("&Start"));
        QCOMPARE(loaded.AccessKey(), QChar(u's'));
        QCOMPARE(loaded.PictureSize(), 1);
        QCOMPARE(loaded.UseMaskColor(), true);
        QCOMPARE(loaded.Value(), true);
        // Loading a checked style-4 button gives the pressed look at once.
        QCOMPARE(loaded.State(), ButtonState::Down);
    }

    void loadDefaultsAndNamesWithoutCase()
    {
        PropertyBag bag;
        // Names are matched without regard to case.
        bag.set(QStringLiteral("CAPTION"), QStringLiteral("Exit"));
        bag.set(QStringLiteral("picturesize"), 2);
        bag.set(QStringLiteral("usemaskcolor"), true);
        TaviButton loaded(m_host.get());
        loaded.ReadProperties(bag);
        QCOMPARE(loaded.Caption(), QStringLiteral("Exit"));
        QCOMPARE(loaded.PictureSize(), 2);
        QCOMPARE(loaded.UseMaskColor(), true);
        // Missing values take their load defaults.
        QCOMPARE(loaded.ButtonStyle(), 1);
        QCOMPARE(loaded.ShowFocusRect(), false);
        QCOMPARE(loaded.BackColor(), SystemColor::ButtonFace);
        QCOMPARE(loaded.MaskColor(), ColorValue::rgbHex(0xE0E0E0));
        QCOMPARE(loaded.PictureAlign(), 1);
        QCOMPARE(loaded.Enabled(), true);

        PropertyBag empty;
        // An empty bag resets the caption to its load default, "tavibutton", replacing "Exit".
        loaded.ReadProperties(empty);
        QCOMPARE(loaded.Caption(), QStringLiteral("tavibutton"));
    }

    void pointerSettings()
    {
        // MousePointer 11 gives the wait cursor.
        m_button->setMousePointer(11);
        QCOMPARE(m_button->cursor().shape(), Qt::WaitCursor);
        // Setting an icon switches MousePointer to 99 with a bitmap cursor, and clearing the icon
        // sets it back to 0.
        m_button->setMouseIcon(ButtonPicture::fromIcon(commandIcon(CommandIcon::Ok)));
        QCOMPARE(m_button->MousePointer(), qint16(99));
        QCOMPARE(m_button->cursor().shape(), Qt::BitmapCursor);
        m_button->setMouseIcon(ButtonPicture());
        QCOMPARE(m_button->MousePointer(), qint16(0));

        m_button->setHandPointer(true);
        moveTo(*m_button, Inside);
        moveTo(*m_button, Inside);
        // The hand cursor is checked after the pointer has moved inside.
        QCOMPARE(m_button->cursor().shape(), Qt::PointingHandCursor);
    }

    void about()
    {
        // RecordingPrompter records messages instead of showing them.
        RecordingPrompter prompter;
        m_button->About(prompter);
        QCOMPARE(prompter.messages.size(), 1);
        QCOMPARE(prompter.messages.first().title, QStringLiteral("About"));
        QCOMPARE(prompter.messages.first().icon, Prompter::Icon::Information);
        QVERIFY(prompter.messages.first().text.startsWith(
            QStringLiteral("TaviButton\nA Multistyle Button Control\n\n")));
    }

    // Every painter draws something, and pressing changes the look.
    void everyStyleShowsPressing()
    {
        // The centre of the 104x30 button.
        const QPointF inside(52, 15);
        // Each style gets a new host so that no state is carried from one style to the next.
        for (int style = 0; style < ButtonStyleCount; ++style) {
            QWidget host;
            QPalette palette = host.palette();
            palette.setColor(QPalette::Window, QColor(0xF4, 0xF4, 0xF4));
            host.setPalette(palette);
            auto *button = new TaviButton(&host);
            button->setButtonStyle(style);
            button->setCaption(QStringLiteral("&Start"));
            button->setGeometry(0, 0, 104, 30);
            const QImage normal = button->snapshot();
            QMouseEvent move(QEvent::MouseMove, inside, inside, Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QMouseEvent press(QEvent::MouseButtonPress, inside, inside, Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button, &move);
            QApplication::sendEvent(button, &press);
            // The style number is printed when the pressed image is identical to the normal one.
            QVERIFY2(normal != button->snapshot(),
                     qPrintable(QStringLiteral("style %1").arg(style)));
        }
    }

private:
    // The host owns the button and the log through parenting; the raw pointers are valid only
    // between init and cleanup.
    std::unique_ptr<QWidget> m_host;
    TaviButton *m_button = nullptr;
    EventLog *m_log = nullptr;
};

// The moc include is needed because the Q_OBJECT classes are declared in this .cpp file.
QTEST_MAIN(TestTaviButton)
#include "tst_tavibutton.moc"
