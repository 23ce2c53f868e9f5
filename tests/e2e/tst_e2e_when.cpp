/*
 * Drives the real program through its command-line verbs and checks two things: green letters in
 * the top left of the screen, and the text that --status prints. Each test first writes a settings
 * file with its own show time and interval and adds one category of messages. It then starts the
 * program with --start and polls, either the screen or the status line, until the expected state
 * appears. Absence is shown by watching for several seconds with noLettersFor. Full-screen
 * hold-back is driven by a test-owned Film window, and the stored pause is read back from
 * Settings.ini.
 */
#include "desktop.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

using namespace Desktop;

namespace {

const QColor Green(0, 255, 0);
const QRect TopLeftArea(0, 0, 700, 110);
// Long enough for several messages to come if nothing held them back.
constexpr int AbsenceMs = 4000;

// Builds CRLF-separated key=value lines, so settings(1, 1) gives
// "ShowTime=1\r\nInvertal=1\r\n…Options=0\r\n". The extra text is pasted after Options as it
// stands, so each caller's addition has to end with its own "\r\n".
QByteArray settings(int showTime, int interval, const QByteArray &more = QByteArray())
{
    return "ShowTime=" + QByteArray::number(showTime) +
           "\r\nInvertal=" + QByteArray::number(interval) +
           "\r\nColor=65280\r\nFont=DejaVu Sans\r\nFontSize=30\r\nLocation=1\r\n"
           "AutoStart=Off\r\nOptions=0\r\n" +
           more;
}

bool lettersShown()
{
    // Grabs the whole screen on every call and is true as soon as any pixel of exactly this green
    // lies inside TopLeftArea.
    return !findColor(grabScreen(), Green, TopLeftArea).isEmpty();
}

// No letters for the whole of a few intervals.
bool noLettersFor(int ms)
{
    // Samples every 50 ms and fails at the first sighting, so a 4000 ms watch makes about 80
    // grabs. QTest::qWait keeps the event loop running between them.
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < ms) {
        if (lettersShown())
            return false;
        QTest::qWait(50);
    }
    return true;
}

// A window of the test's own that the window manager makes full-screen.
class Film final : public QWidget
{
public:
    Film()
    {
        setWindowTitle(QStringLiteral("Film"));
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0, 0, 255));
        setPalette(palette);
        // Kept well under 1024 x 768, so that the later size check can only pass once the window
        // manager has made the window full-screen.
        resize(400, 300);
    }
};

} // namespace

// The real program driven through its command line, on a virtual display with a window manager.
class TestEndToEndWhen final : public QObject
{
    Q_OBJECT

private slots:
    void pauseResumeStopAndQuit()
    {
        ProgramUnderTest program;
        // A show time and interval of 1 keep messages coming back to back. A stretch of AbsenceMs
        // without letters then means something is really holding them back.
        program.writeSettings(settings(1, 1));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII"), QStringLiteral("IIIIIIII")}, true);
        // With none running, --start starts one, which starts showing.
        program.start({QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);
        ProgramUnderTest::Answer answer = program.command({QStringLiteral("--status")});
        QCOMPARE(answer.exitCode, 0);
        // The status line is a state word, a tab and a number, for example "running\t3\n".
        QVERIFY2(QRegularExpression(QStringLiteral("^running\\t[0-9]+\\n$"))
                     .match(answer.out)
                     .hasMatch(),
                 qPrintable(answer.out));

        // --pause 1h takes the letters away and holds every message back.
        const QDateTime asked = QDateTime::currentDateTime();
        answer = program.command({QStringLiteral("--pause"), QStringLiteral("1h")});
        QCOMPARE(answer.exitCode, 0);
        QCOMPARE(answer.out, QString());
        QCOMPARE(answer.err, QString());
        QVERIFY(noLettersFor(AbsenceMs));
        answer = program.command({QStringLiteral("--status")});
        const QRegularExpressionMatch paused =
            QRegularExpression(QStringLiteral("^paused until (\\d\\d:\\d\\d)\\t[0-9]+\\n$"))
                .match(answer.out);
        QVERIFY2(paused.hasMatch(), qPrintable(answer.out));
        const QString until = paused.captured(1);
        // Either minute is accepted because the program reads the clock after the test does. If
        // the test asks at 10:15:59.9, the program may see 10:16:00 and answer 11:16 instead of
        // 11:15.
        QVERIFY2(until == asked.addSecs(3600).toString(QStringLiteral("HH:mm")) ||
                     until == asked.addSecs(3660).toString(QStringLiteral("HH:mm")),
                 qPrintable(until));
        // The pause is in the settings file, for the next start.
        QVERIFY(QRegularExpression(
                    QStringLiteral("\r\nPauseUntil=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\r\n"))
                    .match(QString::fromLatin1(readSettings(program)))
                    .hasMatch());

        // --resume brings the next message.
        answer = program.command({QStringLiteral("--resume")});
        QCOMPARE(answer.exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);
        // Resuming leaves the key in the file with an empty value rather than removing it.
        QVERIFY(readSettings(program).contains("\r\nPauseUntil=\r\n"));

        // --stop ends the display; a bad length says why and ends with 2.
        QCOMPARE(program.command({QStringLiteral("--stop")}).exitCode, 0);
        // Polled rather than checked once, because the stopped state may be reported a little
        // after --stop has already returned.
        QTRY_VERIFY_WITH_TIMEOUT(program.command({QStringLiteral("--status")})
                                     .out.startsWith(QStringLiteral("stopped\t")),
                                 60000);
        QVERIFY(noLettersFor(1000));
        answer = program.command({QStringLiteral("--pause"), QStringLiteral("1h")});
        // Pausing needs a running display, so a stopped one answers 1. An unparseable length
        // answers 2 and says why on stderr.
        QCOMPARE(answer.exitCode, 1); // nothing to pause
        answer = program.command({QStringLiteral("--pause"), QStringLiteral("soon")});
        QCOMPARE(answer.exitCode, 2);
        QVERIFY(answer.err.contains(QStringLiteral("'soon' is not a length of time")));

        // --quit ends it; then there is no one to ask.
        QCOMPARE(program.command({QStringLiteral("--quit")}).exitCode, 0);
        QVERIFY(program.process().waitForFinished(60000));
        QCOMPARE(program.process().exitCode(), 0);
        // Once the process has exited, a command finds no instance to ask: exit code 1 and a fixed
        // message.
        answer = program.command({QStringLiteral("--status")});
        QCOMPARE(answer.exitCode, 1);
        QCOMPARE(answer.err, QStringLiteral("Sunveil is not running.\n"));
    }

    void nextShowsTheNextMessageAtOnce()
    {
        ProgramUnderTest program;
        // A long show time and interval keep the first message on screen, so only --next can
        // replace it.
        program.writeSettings(settings(1000, 1000));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII"), QStringLiteral("IIIIIIIIIIIIIIII")}, true);
        program.start({QStringLiteral("--start")});
        QRect first;
        QTRY_VERIFY_WITH_TIMEOUT(!(first = findColor(grabScreen(), Green, TopLeftArea)).isEmpty(),
                                 60000);
        QCOMPARE(program.command({QStringLiteral("--next")}).exitCode, 0);
        // The two messages are 4 and 16 letters long. A width more than twice the first one's
        // therefore means the other message is now showing.
        QTRY_VERIFY_WITH_TIMEOUT(
            findColor(grabScreen(), Green, TopLeftArea).width() > first.width() * 2, 60000);
        QCOMPARE(program.command({QStringLiteral("--status")}).out, QStringLiteral("running\t0\n"));
    }

    // A real window made full-screen through the window manager holds the letters back; they
    // come once it leaves full-screen.
    void fullScreenHoldsTheLettersBack()
    {
        ProgramUnderTest program;
        program.writeSettings(settings(1, 1));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);

        Film film;
        film.show();
        QVERIFY(QTest::qWaitForWindowExposed(&film, 30000));
        const quint64 id = findWindow(QStringLiteral("Film"));
        QVERIFY(id != 0);
        // Activated first so that the full-screen request applies to a focused, mapped window.
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(id)});
        QTRY_VERIFY_WITH_TIMEOUT(film.isActiveWindow(), 60000);
        // Full-screen through the window manager, as a video player asks for it.
        QProcess::execute(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(id),
                           QStringLiteral("-b"), QStringLiteral("add,fullscreen")});
        // Either signal is enough, Qt's own full-screen flag or a geometry equal to the whole 1024
        // x 768 screen, since the window manager may report only one of them.
        QTRY_VERIFY_WITH_TIMEOUT(film.isFullScreen() || film.geometry().size() == QSize(1024, 768),
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(
            program.command({QStringLiteral("--status")})
                .out.startsWith(QStringLiteral("held back: full-screen window\t")),
            60000);
        // The status line already says why letters are held back. This watch checks that none
        // actually appear.
        QVERIFY(noLettersFor(AbsenceMs));

        QProcess::execute(QStringLiteral("wmctrl"),
                          {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(id),
                           QStringLiteral("-b"), QStringLiteral("remove,fullscreen")});
        // Taking the fullscreen state away again has to let the next message through.
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);
    }

    void quietHoursHoldTheLettersBack()
    {
        // Quiet from an hour ago to an hour from now.
        const QTime now = QTime::currentTime();
        // The window spans midnight when the test runs within an hour of it, for example 23:30
        // gives 22:30 to 00:30.
        const QString from = now.addSecs(-3600).toString(QStringLiteral("HH:mm"));
        const QString to = now.addSecs(3600).toString(QStringLiteral("HH:mm"));
        ProgramUnderTest program;
        program.writeSettings(settings(
            1, 1, "QuietFrom=" + from.toLatin1() + "\r\nQuietTo=" + to.toLatin1() + "\r\n"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII")}, true);
        program.start({QStringLiteral("--start")});
        // The status names the end of the quiet window in the same HH:mm form the settings used.
        QTRY_VERIFY_WITH_TIMEOUT(program.command({QStringLiteral("--status")})
                                     .out.startsWith(QStringLiteral("quiet until %1\t").arg(to)),
                                 60000);
        QVERIFY(noLettersFor(AbsenceMs));
        // --next shows one all the same.
        QCOMPARE(program.command({QStringLiteral("--next")}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);
    }

    // Away longer than a minute (no key, no pointer move): held back until the pointer moves.
    void idleHoldsUntilTheUserIsBack()
    {
        ProgramUnderTest program;
        // With HoldBackIdleMinutes=1 the hold can only begin after a full minute without input,
        // hence the 180000 ms wait.
        program.writeSettings(settings(1, 1, "HoldBackIdleMinutes=1\r\n"));
        program.addCategory(QStringLiteral("Subliminal"), QStringLiteral("Alpha"),
                            {QStringLiteral("IIII")}, true);
        program.start({QStringLiteral("--start")});
        QTRY_VERIFY_WITH_TIMEOUT(program.command({QStringLiteral("--status")})
                                     .out.startsWith(QStringLiteral("held back: idle\t")),
                                 180000);
        QVERIFY(noLettersFor(AbsenceMs));
        // Moving the pointer counts as the user being back. It is not synced, so the letters are
        // polled for afterwards.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("500"), QStringLiteral("500")});
        QTRY_VERIFY_WITH_TIMEOUT(lettersShown(), 60000);
    }

private:
    static QByteArray readSettings(ProgramUnderTest &program)
    {
        // Reads the file the program keeps in its own folder. If the file cannot be opened the
        // result is empty, and the checks on its content then fail.
        QFile file(program.programFolder() + QStringLiteral("/Settings.ini"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestEndToEndWhen)
#include "tst_e2e_when.moc"
