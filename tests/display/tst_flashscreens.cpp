#include "display/flashhost.h"
#include "display/flashwindow.h"
#include "fakedisplaysettings.h"
#include "fixtures.h"
#include "platform/compositor.h"
#include "recordingprompter.h"
#include "settings/settingsfile.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two screens side by side, the left one primary: the offscreen platform reads them from a file.
const QByteArray Screens = R"({ "screens": [
    { "name": "LEFT", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "dpr": 1 },
    { "name": "RIGHT", "x": 800, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96,
      "dpr": 1 } ] })";

// Where the "Top left" location puts the letters on a screen.
QPointF topLeftOf(const QRect &screen)
{
    return QPointF(screen.topLeft()) + QPointF(250.0 / 15 + 10, 250.0 / 15 + 10);
}

class SwitchedCompositor final : public Compositor
{
public:
    bool running = false;
    bool isRunning() const override { return running; }
};

} // namespace

// The flash windows of a message on two screens.
class TestFlashScreens final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_settings = FakeDisplaySettings();
        m_settings.where = 1; // top left
        m_settings.showTime = QStringLiteral("1000");
        m_context = Fixtures::context(m_prompter);
    }

    void thereAreTwoScreens()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->name(), QStringLiteral("LEFT"));
    }

    void theChosenScreens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QStringList>("on");
        QTest::newRow("primary") << QStringLiteral("Primary") << QPoint(1000, 300)
                                 << QStringList{QStringLiteral("LEFT")};
        QTest::newRow("every screen")
            << QStringLiteral("All") << QPoint(1000, 300)
            << QStringList{QStringLiteral("LEFT"), QStringLiteral("RIGHT")};
        QTest::newRow("under the pointer, right")
            << QStringLiteral("Mouse") << QPoint(1000, 300) << QStringList{QStringLiteral("RIGHT")};
        QTest::newRow("under the pointer, left")
            << QStringLiteral("Mouse") << QPoint(10, 500) << QStringList{QStringLiteral("LEFT")};
        QTest::newRow("by name") << QStringLiteral("RIGHT") << QPoint(10, 10)
                                 << QStringList{QStringLiteral("RIGHT")};
        QTest::newRow("by name, absent")
            << QStringLiteral("HDMI-1") << QPoint(1000, 300) << QStringList{QStringLiteral("LEFT")};
    }

    // Each window on its screen, the letters placed there by the same rule.
    void theChosenScreens()
    {
        QFETCH(QString, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QStringList, on);
        SettingsValues values;
        values.screen = screen;
        m_settings.show = ShowSettings::fromFile(values);
        QCursor::setPos(pointer);
        FlashHost host(m_context, m_settings);
        host.showMessage(QStringLiteral("Both"));
        const QList<FlashWindow *> windows = host.windows();
        QCOMPARE(windows.size(), on.size());
        for (qsizetype i = 0; i < on.size(); ++i) {
            const QScreen *expected = screenNamed(on.at(i));
            QVERIFY(windows.at(i)->isVisible());
            QCOMPARE(windows.at(i)->letterOrigin(), topLeftOf(expected->geometry()));
            QVERIFY(expected->geometry().contains(windows.at(i)->geometry()));
        }
    }

    // On every screen, the message is over when its time is over on both; the next message on
    // the primary screen alone keeps one window.
    void everyScreenEndsOnce()
    {
        m_settings.show.screen = ShowSettings::Screen::All;
        m_settings.showTime = QStringLiteral("2");
        SwitchedCompositor compositor;
        compositor.running = true;
        FlashHost host(m_context, m_settings);
        host.setCompositor(compositor);
        QSignalSpy hidden(&host, &FlashHost::messageHidden);
        host.showMessage(QStringLiteral("Both"));
        QCOMPARE(host.windows().size(), 2);
        for (FlashWindow *window : host.windows())
            QVERIFY(window->isComposited());
        QTRY_COMPARE(hidden.size(), 1);
        for (FlashWindow *window : host.windows())
            QVERIFY(!window->isVisible());
        QTest::qWait(50);
        QCOMPARE(hidden.size(), 1);

        m_settings.show.screen = ShowSettings::Screen::Primary;
        compositor.running = false;
        FlashWindow *first = host.window();
        host.showMessage(QStringLiteral("One"));
        QCOMPARE(host.windows().size(), 1);
        QCOMPARE(host.window(), first); // kept between messages
        QVERIFY(!first->isComposited());
        QTRY_COMPARE(hidden.size(), 2);
    }

private:
    static QScreen *screenNamed(const QString &name)
    {
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen->name() == name)
                return screen;
        }
        qFatal("no screen %s", qPrintable(name));
    }

    RecordingPrompter m_prompter;
    FakeDisplaySettings m_settings;
    AppContext m_context;
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Screens) != Screens.size())
        return 1;
    file.close();
    // The platform's arguments are split at every colon, so the file is named from its own
    // folder: a Windows path's drive letter would cut it short. The platform reads it as the
    // application starts; then the folder is left, to be removed at the end.
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(dir.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication app(argc, argv);
    QDir::setCurrent(startFolder);
    TestFlashScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_flashscreens.moc"
