#include "desktop.h"

#include <QRegularExpression>
#include <QTest>

using namespace Desktop;

namespace {

const QString Title = QStringLiteral("Sunveil V1.0");
// XFCE's panel runs along the bottom of the screen, its notification area at the left.
const QRect PanelArea(0, 736, 1024, 32);
// Where the panel opens its menus: the black screen left of the main window.
const QRect AboveThePanel(0, 650, 200, 86);
// The About button's middle, in the main window's own coordinates.
const QPoint AboutButton(75, 240);

// The program icon's golden sun.
QRect findTrayIcon()
{
    return findPixels(grabScreen(), PanelArea, [](QRgb pixel) {
        return qRed(pixel) > 230 && qGreen(pixel) > 130 && qGreen(pixel) < 240 && qBlue(pixel) < 90;
    });
}

// Runs gdbus on the session bus and gives what it printed; empty when it failed.
QString gdbus(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("gdbus"),
                  QStringList{QStringLiteral("call"), QStringLiteral("--session")} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString busProperty(const QString &service, const QString &path, const QString &interface,
                    const QString &name)
{
    return gdbus({QStringLiteral("--dest"), service, QStringLiteral("--object-path"), path,
                  QStringLiteral("--method"), QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                  interface, name});
}

// The first item the panel's watcher knows, as its bus name and object path.
std::pair<QString, QString> registeredItem()
{
    const QString items = busProperty(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                      QStringLiteral("/StatusNotifierWatcher"),
                                      QStringLiteral("org.kde.StatusNotifierWatcher"),
                                      QStringLiteral("RegisteredStatusNotifierItems"));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("'([^'/]+)(/[^']*)?'")).match(items);
    if (!match.hasMatch())
        return {};
    const QString path = match.captured(2);
    return {match.captured(1), path.isEmpty() ? QStringLiteral("/StatusNotifierItem") : path};
}

struct MenuEntry
{
    int id = 0;
    QString text; // "-" for a separator
};

// The top level of an exported menu, as the panel reads it.
QList<MenuEntry> menuEntries(const QString &service, const QString &menuPath)
{
    const QString layout = gdbus(
        {QStringLiteral("--dest"), service, QStringLiteral("--object-path"), menuPath,
         QStringLiteral("--method"), QStringLiteral("com.canonical.dbusmenu.GetLayout"),
         QStringLiteral("--"), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("[]")});
    QList<MenuEntry> entries;
    const QRegularExpression child(QStringLiteral("<\\((\\d+), \\{([^}]*)\\}"));
    const QRegularExpression label(QStringLiteral("'label': <'([^']*)'>"));
    for (const QRegularExpressionMatch &match : child.globalMatch(layout)) {
        const QString properties = match.captured(2);
        MenuEntry entry{match.captured(1).toInt(), QString()};
        if (properties.contains(QStringLiteral("'type': <'separator'>")))
            entry.text = QStringLiteral("-");
        else
            entry.text = label.match(properties).captured(1);
        entries.append(entry);
    }
    return entries;
}

} // namespace

// The program in XFCE's panel, which shows notification icons as StatusNotifierItems over D-Bus,
// as KDE, GNOME's AppIndicator extension and waybar do.
class TestEndToEndStatusNotifier final : public QObject
{
    Q_OBJECT

private slots:
    void theIconAndItsMenuInAStatusNotifierHost()
    {
        ProgramUnderTest program;
        program.writeSettings(
            "ShowTime=1000\r\nInvertal=1000\r\nColor=65280\r\nFont=DejaVu Sans\r\n"
            "FontSize=30\r\nLocation=1\r\nAutoStart=On\r\nOptions=0\r\n");
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Work"),
                            {QStringLiteral("IIII")}, true);
        program.start();

        // Up in the panel with no window.
        std::pair<QString, QString> item;
        QTRY_VERIFY_WITH_TIMEOUT(!(item = registeredItem()).first.isEmpty(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!findTrayIcon().isEmpty(), 60000);
        QCOMPARE(findWindow(Title, true), quint64(0));

        // The item exports the program's own menu, which the panel shows on a right click.
        const QString menu =
            busProperty(item.first, item.second, QStringLiteral("org.kde.StatusNotifierItem"),
                        QStringLiteral("Menu"));
        const QString menuPath =
            QRegularExpression(QStringLiteral("'([^']*)'")).match(menu).captured(1);
        QVERIFY2(menuPath.startsWith(u'/') && menuPath != QStringLiteral("/NO_DBUSMENU"),
                 qPrintable(menu));
        const QList<MenuEntry> entries = menuEntries(item.first, menuPath);
        QStringList texts;
        for (const MenuEntry &entry : entries)
            texts.append(entry.text);
        // The cycle runs (launched on startup), so the second item is "Stop"; the Pause submenu's
        // items follow it.
        QCOMPARE(texts,
                 QStringList({QStringLiteral("Open/Close Sunveil"), QStringLiteral("Stop"),
                              QStringLiteral("Show next message now"), QStringLiteral("Pause"),
                              QStringLiteral("30 minutes"), QStringLiteral("1 hour"),
                              QStringLiteral("2 hours"), QStringLiteral("Until tomorrow"),
                              QStringLiteral("Resume"), QString::fromUtf8("More settings\u2026"),
                              QStringLiteral("-"), QStringLiteral("Exit")}));

        // A left click on the icon brings the window back.
        const QRect icon = findTrayIcon();
        clickOnScreen(icon.center());
        quint64 window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = findWindow(Title, true)) != 0, 60000);

        // The About box opened (pressed until it comes: the window may be mapped before it takes
        // clicks).
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (findWindow(QStringLiteral("About"), true) != 0)
                    return true;
                clickInWindow(window, AboutButton);
                return findWindow(QStringLiteral("About"), true) != 0;
            }(),
            60000);
        // A right click opens the menu above the icon, over the black screen.
        clickOnScreen(icon.center(), 3);
        const auto menuShown = [] {
            return !findPixels(grabScreen(), AboveThePanel, [](QRgb pixel) {
                        return qGray(pixel) > 200;
                    }).isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(menuShown(), 60000);
        keepScreenshot(grabScreen(), QStringLiteral("statusnotifier-menu"));
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!menuShown(), 60000);

        // The panel's click on "Exit", with the About box open, ends the program.
        gdbus({QStringLiteral("--dest"), item.first, QStringLiteral("--object-path"), menuPath,
               QStringLiteral("--method"), QStringLiteral("com.canonical.dbusmenu.Event"),
               QStringLiteral("--"), QString::number(entries.last().id), QStringLiteral("clicked"),
               QStringLiteral("<0>"), QStringLiteral("0")});
        QVERIFY(program.process().waitForFinished(60000));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(registeredItem().first.isEmpty(), 60000);
    }
};

QTEST_MAIN(TestEndToEndStatusNotifier)
#include "tst_e2e_statusnotifier.moc"
