#include "app/frmabout.h"
#include "app/frmmain.h"
#include "controls/button/tavibutton.h"
#include "fixtures.h"
#include "help/frmhelp.h"
#include "look/commandicons.h"
#include "look/programicon.h"
#include "look/windowplacement.h"
#include "recordingprompter.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Whether a picture drawn at twice the pixels is more than the small one with each pixel doubled:
// some aligned two-by-two block of the test's pixels is not all alike.
bool drawnAtDoubleResolution(const QImage &image, const std::function<bool(QRgb)> &test)
{
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const bool first = test(image.pixel(x, y));
            if (test(image.pixel(x + 1, y)) != first || test(image.pixel(x, y + 1)) != first ||
                test(image.pixel(x + 1, y + 1)) != first)
                return true;
        }
    }
    return false;
}

bool green(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 60 && qGreen(pixel) > qBlue(pixel) + 60;
}

bool onTheScreen(const QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    return window.frameGeometry().left() >= available.left() &&
           window.frameGeometry().top() >= available.top();
}

} // namespace

// The program on a 1280 x 800 screen scaled by QT_SCALE_FACTOR (2 or 1.5): pictures drawn at the
// screen's pixels, every window opening with its title bar and left edge on the screen.
class TestHighDpi final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(m_ratio > 1, "QT_SCALE_FACTOR is 2 or 1.5");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), m_ratio);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size() * m_ratio, QSize(1280, 800));
        m_context = Fixtures::context(m_prompter, m_dir.path(), 1000);
    }

    void picturesAtTheScreensPixels()
    {
        const QSize physical = QSize(16, 16) * m_ratio;
        const QPixmap start = commandIcon(CommandIcon::Start).pixmap(QSize(16, 16), m_ratio);
        QCOMPARE(start.size(), physical);
        QCOMPARE(start.devicePixelRatio(), m_ratio);
        const QPixmap program = programIcon().pixmap(QSize(32, 32), m_ratio);
        QCOMPARE(program.size(), QSize(32, 32) * m_ratio);
        QCOMPARE(programPicture(32, m_ratio).size(), QSize(32, 32) * m_ratio);
        QCOMPARE(makerLogo(m_ratio).size(), QSize(44, 44) * m_ratio);
        if (m_ratio == 2) {
            QVERIFY(drawnAtDoubleResolution(start.toImage(), green));
            QVERIFY(drawnAtDoubleResolution(program.toImage(), [](QRgb pixel) {
                return qRed(pixel) > 200 && qBlue(pixel) < 100;
            }));
        }

        // The command buttons and the About box show them so.
        FrmMain window(m_context);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *button = window.findChild<TaviButton *>(QStringLiteral("cmdStart"));
        const QImage drawn = button->grab().toImage();
        QCOMPARE(drawn.size(), button->size() * m_ratio);
        if (m_ratio == 2)
            QVERIFY(drawnAtDoubleResolution(drawn, green));
        FrmAbout about(m_context, &window);
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("ImgIcon"))->pixmap().devicePixelRatio(),
                 m_ratio);
    }

    void windowsOpenOnTheScreen()
    {
        FrmMain window(m_context);
        placeCentredOnScreen(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(onTheScreen(window));
        // Centred where it fits: across the screen at either scale, down it at 1.5 only.
        const QRect available = window.screen()->availableGeometry();
        QVERIFY(qAbs(window.geometry().center().x() - available.center().x()) <= 1);
        if (window.height() <= available.height())
            QVERIFY(qAbs(window.geometry().center().y() - available.center().y()) <= 1);
        else
            QCOMPARE(window.y(), available.top());

        frmHelp help(m_context.programFolder);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QVERIFY(onTheScreen(help));

        FrmAbout about(m_context, &window);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QVERIFY(onTheScreen(about));
        QVERIFY(available.contains(about.frameGeometry()));
    }

private:
    QTemporaryDir m_dir;
    RecordingPrompter m_prompter;
    AppContext m_context;
    qreal m_ratio = 1;
};

int main(int argc, char *argv[])
{
    // A 1280 x 800 screen for the offscreen platform.
    QTemporaryDir folder;
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": 1280, "height": 800,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    // The platform's arguments are split at every colon, so the file is named from its own
    // folder: a Windows path's drive letter would cut it short. The platform reads it as the
    // application starts; then the folder is left, to be removed at the end.
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=screens.json");
    QApplication app(argc, argv);
    QDir::setCurrent(startFolder);
    TestHighDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
