/*
 * Table-driven test of chooseScreens. It takes a list of screens (each with a name, a geometry and
 * a primary flag), a choice, a screen name and an optional pointer position, and it must return
 * the indices of the chosen screens. Most rows use three screens side by side. The rows pin down
 * the fallbacks. When the pointer is unknown or lies on no screen, or the named screen is missing,
 * the primary screen is chosen. With no primary marked, the first screen is chosen. An empty list
 * gives no screens.
 */
#include "display/screenchoice.h"

#include <QTest>

using Screen = ShowSettings::Screen;

namespace {

// Three screens side by side; the middle one is primary.
const QList<ScreenInfo> Desk = {
    {QStringLiteral("DP-1"), QRect(0, 0, 1920, 1080), false},
    {QStringLiteral("HDMI-1"), QRect(1920, 0, 2560, 1440), true},
    {QStringLiteral("eDP-1"), QRect(4480, 200, 1366, 768), false},
};

} // namespace

// These declarations let the QTest data table hold a list of screens and an optional point as
// columns.
Q_DECLARE_METATYPE(QList<ScreenInfo>)
Q_DECLARE_METATYPE(std::optional<QPoint>)

// Which screens a message goes to, over lists of screens made up for the test.
class TestScreenChoice final : public QObject
{
    Q_OBJECT

private slots:
    void chooses_data()
    {
        QTest::addColumn<QList<ScreenInfo>>("screens");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QPoint>>("pointer");
        QTest::addColumn<QList<int>>("chosen");
        // An empty optional stands for a pointer position that is not known.
        const std::optional<QPoint> nowhere;
        QTest::newRow("primary") << Desk << int(Screen::Primary) << QString() << nowhere
                                 << QList<int>{1};
        QTest::newRow("every screen")
            << Desk << int(Screen::All) << QString() << nowhere << QList<int>{0, 1, 2};
        QTest::newRow("under the pointer, left")
            << Desk << int(Screen::Mouse) << QString() << std::optional(QPoint(100, 900))
            << QList<int>{0};
        QTest::newRow("under the pointer, right")
            << Desk << int(Screen::Mouse) << QString() << std::optional(QPoint(5000, 500))
            << QList<int>{2};
        // The middle screen's rectangle includes its left column at x 1920, while the first screen
        // ends at 1919, so the point belongs to the middle screen.
        QTest::newRow("under the pointer, on an edge")
            << Desk << int(Screen::Mouse) << QString() << std::optional(QPoint(1920, 0))
            << QList<int>{1};
        // Above the third screen, which begins lower, there is no screen at all.
        QTest::newRow("pointer between screens")
            << Desk << int(Screen::Mouse) << QString() << std::optional(QPoint(5000, 100))
            << QList<int>{1};
        // Without a pointer position, the Mouse choice falls back to the primary screen, index 1.
        QTest::newRow("pointer not known")
            << Desk << int(Screen::Mouse) << QString() << nowhere << QList<int>{1};
        QTest::newRow("by name") << Desk << int(Screen::Named) << QStringLiteral("eDP-1") << nowhere
                                 << QList<int>{2};
        // A name that matches no screen falls back to the primary screen.
        QTest::newRow("by name, absent")
            << Desk << int(Screen::Named) << QStringLiteral("HDMI-2") << nowhere << QList<int>{1};
        // Names are matched with case, so a differently cased name counts as absent and falls back
        // to the primary.
        QTest::newRow("by name, another case")
            << Desk << int(Screen::Named) << QStringLiteral("edp-1") << nowhere << QList<int>{1};

        const QList<ScreenInfo> unmarked = {{QStringLiteral("A"), QRect(0, 0, 800, 600), false},
                                            {QStringLiteral("B"), QRect(800, 0, 800, 600), false}};
        // When no screen is flagged primary, the Primary choice takes the first screen in the
        // list.
        QTest::newRow("none marked primary")
            << unmarked << int(Screen::Primary) << QString() << nowhere << QList<int>{0};
        QTest::newRow("one screen, every screen")
            << QList<ScreenInfo>{Desk.at(1)} << int(Screen::All) << QString() << nowhere
            << QList<int>{0};
        // An empty screen list yields an empty result, even for every screen.
        QTest::newRow("no screen")
            << QList<ScreenInfo>() << int(Screen::All) << QString() << nowhere << QList<int>();
    }

    void chooses()
    {
        QFETCH(QList<ScreenInfo>, screens);
        QFETCH(int, choice);
        QFETCH(QString, name);
        QFETCH(std::optional<QPoint>, pointer);
        QFETCH(QList<int>, chosen);
        // The choice is stored as an int in the table and cast back to the enum here, so the enum
        // needs no metatype declaration.
        QCOMPARE(chooseScreens(screens, Screen(choice), name, pointer), chosen);
    }
};

QTEST_GUILESS_MAIN(TestScreenChoice)
#include "tst_screenchoice.moc"
