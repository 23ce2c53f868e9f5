#include "controls/button/tavibutton.h"
#include "controls/frame/orlaframes.h"
#include "controls/updown/updown.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

// What assistive technology (a screen reader over AT-SPI, a switch device) finds in each of our
// own controls: its role, its name, its states and what it can be asked to do.
class TestAccessible final : public QObject
{
    Q_OBJECT

public:
    enum class Control { Button, DisabledButton, ToggledButton, Frame, UpDownArrows };
    Q_ENUM(Control)

private slots:
    void interfaces_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("unavailable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QStringList>("actions");
        const QStringList pressAndFocus{QAccessibleActionInterface::pressAction(),
                                        QAccessibleActionInterface::setFocusAction()};
        // The access-key marker is no part of the name; the tooltip describes the button.
        QTest::newRow("button") << Control::Button << int(QAccessible::Button) << "Start"
                                << "Shows the messages" << false << false << pressAndFocus;
        QTest::newRow("disabled button")
            << Control::DisabledButton << int(QAccessible::Button) << "Stop & wait"
            << "" << true << false << QStringList();
        QTest::newRow("toggled button")
            << Control::ToggledButton << int(QAccessible::Button) << "Bold"
            << "" << false << true << pressAndFocus;
        QTest::newRow("frame") << Control::Frame << int(QAccessible::Grouping) << "Settings"
                               << "" << false << false << QStringList();
        QTest::newRow("up-down") << Control::UpDownArrows << int(QAccessible::SpinBox) << ""
                                 << "" << false << false << QStringList();
    }

    void interfaces()
    {
        QFETCH(Control, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, unavailable);
        QFETCH(bool, checked);
        QFETCH(QStringList, actions);

        QWidget window;
        QWidget *widget = nullptr;
        switch (control) {
        case Control::Button:
        case Control::DisabledButton:
        case Control::ToggledButton: {
            auto *button = new TaviButton(&window, QStringLiteral("cmd"));
            if (control == Control::Button) {
                button->setCaption(QStringLiteral("   &Start   "));
                button->setToolTip(QStringLiteral("Shows the messages"));
            } else if (control == Control::DisabledButton) {
                button->setCaption(QStringLiteral("Stop && wait"));
                button->setEnabled(false);
            } else {
                button->setCaption(QStringLiteral("&Bold"));
                button->setCheckBoxMode(true);
                button->setValue(true);
            }
            widget = button;
            break;
        }
        case Control::Frame: {
            auto *frame = new OrlaFrames(&window);
            frame->setCaption(QStringLiteral("Settings"));
            widget = frame;
            break;
        }
        case Control::UpDownArrows:
            widget = new UpDown(1, 9, 4, &window);
            break;
        }
        window.show();

        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
        QCOMPARE(bool(face->state().disabled), unavailable);
        QCOMPARE(bool(face->state().checked), checked);
        if (control == Control::ToggledButton)
            QVERIFY(face->state().checkable);
        QStringList offered;
        if (QAccessibleActionInterface *acting = face->actionInterface())
            offered = acting->actionNames();
        QCOMPARE(offered, actions);
    }

    // Pressed through assistive technology, a button does what a click does: a two-state button
    // changes its value first. A disabled one does nothing. The click comes from the event loop,
    // after the press has been answered: one that opens a dialog must not keep a screen reader
    // waiting.
    void pressDoesWhatAClickDoes()
    {
        TaviButton button(nullptr, QStringLiteral("cmdBold"));
        button.setCheckBoxMode(true);
        QSignalSpy clicked(&button, &TaviButton::Click);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&button);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 0);
        QTRY_COMPARE(clicked.size(), 1);
        QVERIFY(button.Value());
        QVERIFY(face->state().checked);

        button.setEnabled(false);
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents(); // (where a queued click would come)
        QCOMPARE(clicked.size(), 1);
        QVERIFY(button.Value());
    }

    // What is read out follows the controls as they change. (That the change is also told, as an
    // event, is seen over the accessibility bus in the end-to-end test: Qt's offscreen platform
    // has no accessibility to tell.)
    void theInterfacesFollowChanges()
    {
        QWidget window;
        auto *button = new TaviButton(&window, QStringLiteral("cmdStart"));
        auto *frame = new OrlaFrames(&window);
        window.show();
        QAccessibleInterface *buttonFace = QAccessible::queryAccessibleInterface(button);
        button->setCaption(QStringLiteral("Start &again"));
        QCOMPARE(buttonFace->text(QAccessible::Name), QStringLiteral("Start again"));
        button->setEnabled(false);
        QVERIFY(buttonFace->state().disabled);
        QVERIFY(!buttonFace->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        frame->setCaption(QStringLiteral("More"));
        QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Name),
                 QStringLiteral("More"));
    }

    // The up-down is a spin button with its value and range; its arrows are buttons named for
    // what they do, and setting the value through it moves it as an arrow would.
    void upDownIsASpinButton()
    {
        UpDown upDown(1, 9, 4);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&upDown);
        QAccessibleValueInterface *value = face->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 4);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 9);
        value->setCurrentValue(7);
        QCOMPARE(upDown.value(), 7);
        value->setCurrentValue(12); // past the range: refused
        QCOMPARE(upDown.value(), 7);

        QCOMPARE(face->childCount(), 2);
        QStringList arrows;
        for (int i = 0; i < face->childCount(); ++i) {
            QCOMPARE(face->child(i)->role(), QAccessible::Button);
            arrows << face->child(i)->text(QAccessible::Name);
        }
        QCOMPARE(arrows, QStringList({QStringLiteral("Increase"), QStringLiteral("Decrease")}));
        face->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(upDown.value(), 8);
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
