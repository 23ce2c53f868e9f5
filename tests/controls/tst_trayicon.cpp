/*
 * Tests a tray icon control: how platform activation reasons become mouse and double-click events,
 * how adding and removing the platform icon carries the tooltip, and which properties are saved to
 * and read from a property bag. Each slot builds its own TrayIcon, listens with QSignalSpy, drives
 * it through its public setters and handleActivation, then compares the signals, the getters and
 * the platform icon's state. The tooltip reaches the platform icon only when the icon is added to
 * the tray, so setTooltip has to come before setTray(true) for the text to show at once.
 */
#include "controls/kit/propertybag.h"
#include "controls/tray/trayicon.h"

#include <QSignalSpy>
#include <QTest>

class TestTrayIcon final : public QObject
{
    Q_OBJECT

private slots:
    // Trigger becomes a press and a release with button argument 1, and Context becomes one with
    // 2. DoubleClick raises only DblClick, and MiddleClick raises nothing, so the counts stay at
    // 2, 2 and 1.
    void platformReportsBecomeEvents()
    {
        TrayIcon icon;
        QSignalSpy down(&icon, &TrayIcon::MouseDown);
        QSignalSpy up(&icon, &TrayIcon::MouseUp);
        QSignalSpy doubleClick(&icon, &TrayIcon::DblClick);

        icon.handleActivation(QSystemTrayIcon::Trigger);
        QCOMPARE(down.size(), 1);
        // The first argument of the last emission is the button number.
        QCOMPARE(down.last().first().toInt(), 1);
        QCOMPARE(up.last().first().toInt(), 1);

        icon.handleActivation(QSystemTrayIcon::Context);
        QCOMPARE(down.last().first().toInt(), 2);
        QCOMPARE(up.last().first().toInt(), 2);

        icon.handleActivation(QSystemTrayIcon::DoubleClick);
        QCOMPARE(doubleClick.size(), 1);
        QCOMPARE(down.size(), 2); // a double click is no press

        icon.handleActivation(QSystemTrayIcon::MiddleClick);
        QCOMPARE(down.size(), 2);
        QCOMPARE(up.size(), 2);
        QCOMPARE(doubleClick.size(), 1);
    }

    void addAndRemove()
    {
        TrayIcon icon;
        QVERIFY(!icon.Tray());
        icon.setTooltip(QStringLiteral("Sunveil"));
        icon.setTray(true);
        // A second add while already in the tray must leave the icon visible.
        icon.setTray(true);
        QVERIFY(icon.platformIcon().isVisible());
        QCOMPARE(icon.platformIcon().toolTip(), QStringLiteral("Sunveil"));

        // A new tooltip waits for the next time the icon is put there.
        icon.setTooltip(QStringLiteral("Other"));
        QCOMPARE(icon.platformIcon().toolTip(), QStringLiteral("Sunveil"));

        // Removing hides the platform icon; the next add copies the tooltip set meanwhile, so
        // "Other" appears only then.
        icon.setTray(false);
        QVERIFY(!icon.Tray());
        QVERIFY(!icon.platformIcon().isVisible());
        icon.setTray(true);
        QCOMPARE(icon.platformIcon().toolTip(), QStringLiteral("Other"));
    }

    // Only properties that differ from their defaults are written, so a fresh icon writes nothing.
    void savedForm()
    {
        TrayIcon icon;
        QSignalSpy changed(&icon, &TrayIcon::propertyChanged);
        PropertyBag defaults;
        icon.writeProperties(defaults);
        QVERIFY(defaults.isEmpty()); // defaults are not written
        QCOMPARE(icon.Tooltip(), QStringLiteral("Tool Tip"));
        QCOMPARE(icon.BaloonTitle(), QStringLiteral("Title"));
        QCOMPARE(icon.BaloonText(), QStringLiteral("Text for information"));

        icon.setBaloonText(QStringLiteral("Sunveil"));
        icon.setBaloonIcon(2);
        // Each setter that changes a value emits propertyChanged once, with the lowercase property
        // name as its first argument.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.first().first().toString(), QStringLiteral("baloontext"));
        PropertyBag bag;
        icon.writeProperties(bag);
        QStringList keys = bag.names();
        // Sorted so the check does not rely on the bag's name order.
        keys.sort();
        QCOMPARE(keys, QStringList({QStringLiteral("baloonicon"), QStringLiteral("baloontext")}));

        TrayIcon copy;
        PropertyBag saved;
        saved.set(QStringLiteral("BaloonText"), QStringLiteral("Sunveil"));
        saved.set(QStringLiteral("TOOLTIP"), QStringLiteral("Tip"));
        // Names match without regard to case, since BaloonText and TOOLTIP are both found;
        // BaloonIcon, absent from the bag, reads 0.
        copy.readProperties(saved);
        QCOMPARE(copy.BaloonText(), QStringLiteral("Sunveil"));
        QCOMPARE(copy.Tooltip(), QStringLiteral("Tip"));
        QCOMPARE(copy.BaloonIcon(), 0);
    }
};

QTEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
