/*
 * Checks CommandLine::parse and the built programs. Table rows pair arguments with the request
 * they give. The tests then check the exit code, the output text and whether the output is an
 * error, and which requests are instance commands or start the program. The last tests run the
 * executables with every display variable removed and compare their exact standard output,
 * standard error and exit code.
 */
#include "app/commandline.h"
#include "buildinfo.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;
using Request = CommandLine::Request;

namespace {

// What a finished child process left; exitCode stays -1 when the run timed out or crashed.
struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a built program with no display at all, as from a text console or an ssh session.
Run runWithoutDisplay(const QString &program, const QStringList &arguments,
                      const QString &display = QString())
{
    // Starting from the real environment and removing these four variables means Qt can find
    // neither an X11 nor a Wayland display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    // A given display name puts DISPLAY back alone, to test a display the rows expect not to open,
    // such as ":937".
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(SUNVEIL_BIN_DIR "/") + program, arguments);
    Run run;
    // The process gets one minute. On a timeout it is killed and reaped, and the run comes back
    // with exit code -1 and empty outputs, so every row fails.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash counts as -1, which matches none of the codes the rows expect (0, 1 or 2).
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    // Text written to a Windows program's standard streams ends its lines with CR LF.
    run.out.replace("\r\n", "\n");
    run.err.replace("\r\n", "\n");
#endif
    return run;
}

} // namespace

class TestCommandLine final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        // Each row: the arguments after the program name, and the request they must give.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Request>("request");
        QTest::newRow("nothing") << QStringList{} << Request::Run;
        QTest::newRow("help") << QStringList{u"--help"_s} << Request::Help;
        QTest::newRow("h") << QStringList{u"-h"_s} << Request::Help;
        QTest::newRow("version") << QStringList{u"--version"_s} << Request::Version;
        QTest::newRow("v") << QStringList{u"-v"_s} << Request::Version;
        // The first option decides: -v before --help gives Version.
        QTest::newRow("first option decides")
            << QStringList{u"-v"_s, u"--help"_s} << Request::Version;
        QTest::newRow("unknown") << QStringList{u"--bogus"_s} << Request::Invalid;
        QTest::newRow("unknown short") << QStringList{u"-x"_s} << Request::Invalid;
        QTest::newRow("argument") << QStringList{u"file.txt"_s} << Request::Invalid;
        // A flag such as --version takes no value, so "=2" makes it invalid.
        QTest::newRow("value to a flag") << QStringList{u"--version=2"_s} << Request::Invalid;
        // Qt's own options, as a user or a session manager gives them, start the program.
        QTest::newRow("qt platform") << QStringList{u"-platform"_s, u"xcb"_s} << Request::Run;
        QTest::newRow("qt platform, two dashes")
            << QStringList{u"--platform"_s, u"offscreen"_s} << Request::Run;
        QTest::newRow("qt session") << QStringList{u"-session"_s, u"1234_5"_s} << Request::Run;
        QTest::newRow("qt style") << QStringList{u"-style=Fusion"_s, u"-reverse"_s} << Request::Run;
        // After Qt's -display and its value, the next option still counts: --help gives Help.
        QTest::newRow("qt display then help")
            << QStringList{u"-display"_s, u":1"_s, u"--help"_s} << Request::Help;
        // A Qt option missing its value is invalid rather than skipped.
        QTest::newRow("qt option without its value")
            << QStringList{u"-platform"_s} << Request::Invalid;
        // Commands to the running instance.
        QTest::newRow("start") << QStringList{u"--start"_s} << Request::Start;
        QTest::newRow("stop") << QStringList{u"--stop"_s} << Request::Stop;
        QTest::newRow("next") << QStringList{u"--next"_s} << Request::Next;
        // The pause length may follow as the next argument or after "=".
        QTest::newRow("pause") << QStringList{u"--pause"_s, u"2h30m"_s} << Request::Pause;
        QTest::newRow("pause=") << QStringList{u"--pause=tomorrow"_s} << Request::Pause;
        QTest::newRow("pause, bad length")
            << QStringList{u"--pause"_s, u"2x"_s} << Request::Invalid;
        QTest::newRow("pause, no length") << QStringList{u"--pause"_s} << Request::Invalid;
        QTest::newRow("resume") << QStringList{u"--resume"_s} << Request::Resume;
        QTest::newRow("show") << QStringList{u"--show"_s} << Request::Show;
        QTest::newRow("status") << QStringList{u"--status"_s} << Request::Status;
        QTest::newRow("quit") << QStringList{u"--quit"_s} << Request::Quit;
        QTest::newRow("status with qt's display")
            << QStringList{u"-display"_s, u":3"_s, u"--status"_s} << Request::Status;
    }

    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Request, request);
        // parse takes the program path as its first argument, as a real command line has it.
        arguments.prepend(QStringLiteral("/usr/bin/sunveil"));
        const CommandLine commandLine = CommandLine::parse(arguments);
        QCOMPARE(commandLine.request(), request);
        // Exit code 2 for every invalid request and 0 for every other one.
        QCOMPARE(commandLine.exitCode(), request == Request::Invalid ? 2 : 0);
        if (request == Request::Run)
            QVERIFY(commandLine.output().isEmpty());
        // This relies on the order of Request: every value from Start on is an instance command,
        // and none before it is.
        QCOMPARE(commandLine.isInstanceCommand(), request >= Request::Start);
        QCOMPARE(commandLine.startsProgram(),
                 request == Request::Start || request == Request::Show);
        if (commandLine.isInstanceCommand()) {
            const QString option = u"--"_s + commandLine.commandName();
            // commandName is the option without its two dashes. It appears either as its own
            // argument or, for "--pause=tomorrow", as the start of the last argument.
            QVERIFY(arguments.contains(option) || arguments.last().startsWith(option + u'='));
        }
    }

    void answers()
    {
        const CommandLine version = CommandLine::parse({u"sunveil"_s, u"--version"_s});
        // The version answer goes to standard output, not as an error.
        QCOMPARE(version.output(), QStringLiteral("Sunveil %1\n").arg(BuildInfo::version));
        QVERIFY(!version.outputIsError());

        const CommandLine help = CommandLine::parse({u"/opt/x/sunveil"_s, u"-h"_s});
        // The usage names the program by its file name only: "/opt/x/sunveil" gives "sunveil".
        QCOMPARE(help.output(), CommandLine::usage(QStringLiteral("sunveil")));
        QVERIFY(help.output().startsWith(QStringLiteral("Usage: sunveil [options]\n")));
        QVERIFY(help.output().contains(QStringLiteral("\n  -h, --help        Shows")));
        QVERIFY(help.output().contains(QStringLiteral("\n  -v, --version     Shows")));
        // Every instance command is listed; --pause is listed with its argument, DURATION.
        for (const char *command : {"--start ", "--stop ", "--next ", "--pause DURATION  ",
                                    "--resume ", "--show ", "--status ", "--quit "})
            QVERIFY2(help.output().contains(u"\n  "_s + QLatin1String(command)), command);
        QVERIFY(!help.output().contains(QStringLiteral("platform <"))); // Qt's stay unlisted

        // One line, naming what was wrong and where to look.
        const CommandLine unknown = CommandLine::parse({u"sunveil"_s, u"--bogus"_s});
        // An error is one line: the program name, what was wrong, and a pointer to --help.
        QVERIFY(unknown.outputIsError());
        QCOMPARE(unknown.output(),
                 QStringLiteral("sunveil: Unknown option 'bogus'. Try 'sunveil --help'.\n"));
        // Only the first unexpected argument is named: 'a', not 'b'.
        QCOMPARE(CommandLine::parse({u"sunveil"_s, u"a"_s, u"b"_s}).output(),
                 QStringLiteral("sunveil: Unexpected argument 'a'. Try 'sunveil --help'.\n"));
        // A length that is not one says why.
        const CommandLine pause = CommandLine::parse({u"sunveil"_s, u"--pause"_s, u"0m"_s});
        // A pause of zero length is refused with exit code 2 and says why.
        QCOMPARE(pause.exitCode(), 2);
        QCOMPARE(pause.output(), QStringLiteral("sunveil: A pause of '0m' would end before it "
                                                "began. Try 'sunveil --help'.\n"));
        // value gives the pause length exactly as written.
        QCOMPARE(CommandLine::parse({u"sunveil"_s, u"--pause"_s, u"2h30m"_s}).value(),
                 QStringLiteral("2h30m"));
    }

    // The real programs, with no display to open: answers come without one, the rest says what is
    // missing in one line instead of Qt's abort.
    void programsWithoutDisplay_data()
    {
        // Each row: the program, its arguments, a DISPLAY to set or none, and the exit code and
        // exact bytes expected on standard output and standard error.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        const QString sunveil = QStringLiteral(SUNVEIL_EXECUTABLE);
        const QString help = QStringLiteral(SUNVEIL_HELP_EXECUTABLE);
        // The program names itself as it was started: "sunveil", or "sunveil.exe" on Windows.
        const QByteArray name = QFileInfo(sunveil).fileName().toUtf8();
        // --version needs no display and answers with exit code 0 on standard output.
        QTest::newRow("version") << sunveil << QStringList{u"--version"_s} << QString() << 0
                                 << "Sunveil " + BuildInfo::version.toUtf8() + '\n'
                                 << QByteArray();
        QTest::newRow("unknown option")
            << sunveil << QStringList{u"--bogus"_s} << QString() << 2 << QByteArray()
            << name + ": Unknown option 'bogus'. Try '" + name + " --help'.\n";
#ifndef Q_OS_WIN // (Windows has no display to miss: its own is always there.)
        // Without a display the program stops with exit code 1 and one line naming the variable
        // that is missing.
        QTest::newRow("no display")
            << sunveil << QStringList{} << QString() << 1 << QByteArray()
            << QByteArray("Sunveil needs an X11 display; none was found (DISPLAY is not set).\n");
        QTest::newRow("display that is not there")
            << sunveil << QStringList{} << QStringLiteral(":937") << 1 << QByteArray()
            << QByteArray("Sunveil needs an X11 display; none was found (cannot open display "
                          ":937).\n");
#endif
        // A command with no Sunveil running on the display needs no display itself.
        QTest::newRow("status, none running")
            << sunveil << QStringList{u"--status"_s} << QString() << 1 << QByteArray()
            << QByteArray("Sunveil is not running.\n");
        // An instance command with no Sunveil running answers on standard error with exit code 1.
        QTest::newRow("pause, none running")
            << sunveil << QStringList{u"--pause"_s, u"1h"_s} << QString() << 1 << QByteArray()
            << QByteArray("Sunveil is not running.\n");
        // A length that cannot be read lists the forms that can, and exits with 2.
        QTest::newRow("pause, bad length")
            << sunveil << QStringList{u"--pause"_s, u"soon"_s} << QString() << 2 << QByteArray()
            << name +
                   ": 'soon' is not a length of time: give hours, minutes or seconds, such as "
                   "90s, 30m, 1h or 2h30m, or tomorrow. Try '" +
                   name + " --help'.\n";
#ifndef Q_OS_WIN
        // --start starts Sunveil when none runs, which needs the display.
        QTest::newRow("start, no display")
            << sunveil << QStringList{u"--start"_s} << QString() << 1 << QByteArray()
            << QByteArray("Sunveil needs an X11 display; none was found (DISPLAY is not set).\n");
        // The help program accepts a Wayland display as well, so its message names both variables.
        QTest::newRow("help, no display")
            << help << QStringList{} << QString() << 1 << QByteArray()
            << QByteArray("Sunveil Help needs a display; none was found (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set).\n");
        QTest::newRow("help, display that is not there")
            << help << QStringList{} << QStringLiteral(":937") << 1 << QByteArray()
            << QByteArray("Sunveil Help needs a display; none was found (cannot open display "
                          ":937).\n");
#endif
    }

    void programsWithoutDisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, display);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run run = runWithoutDisplay(program, arguments, display);
        // Standard error is compared first, so a run that went wrong shows its message before any
        // mismatch in the exit code.
        QCOMPARE(run.err, err);
        QCOMPARE(run.out, out);
        QCOMPARE(run.exitCode, exitCode);
    }

    void usageWithoutDisplay()
    {
        // --help needs no display either.
        const Run run = runWithoutDisplay(QStringLiteral(SUNVEIL_EXECUTABLE), {u"--help"_s});
        QCOMPARE(run.exitCode, 0);
        // The output is decoded with the local 8-bit encoding and must equal the usage text for
        // the executable's own file name.
        QCOMPARE(QString::fromLocal8Bit(run.out),
                 CommandLine::usage(QFileInfo(QStringLiteral(SUNVEIL_EXECUTABLE)).fileName()));
        // A successful help writes nothing to standard error.
        QVERIFY(run.err.isEmpty());
    }
};

// A test main with a QCoreApplication, so the tests themselves need no display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
