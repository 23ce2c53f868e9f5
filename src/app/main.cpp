#include "app/commandline.h"
#include "app/frmmain.h"
#include "app/instancecommands.h"
#include "buildinfo.h"
#include "look/fonts.h"
#include "look/palette.h"
#include "look/windowplacement.h"
#include "platform/consoleoutput.h"
#include "platform/displaycheck.h"
#include "platform/instancechannel.h"
#include "platform/messageboxprompter.h"
#include "platform/platformcontext.h"
#include "platform/singleinstance.h"
#include "platform/waylandsession.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

namespace {

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void print(const QString &text, bool error)
{
    ConsoleOutput::write(text, error);
}

// Hands a command to the running instance and prints its answer. Gives the exit status, or
// nothing when no instance runs and the command starts one: this start then holds the lock.
std::optional<int> sendToInstance(SingleInstance &instance, const CommandLine &commandLine)
{
    // An instance that holds the lock but does not listen yet is still starting: it is given
    // a while.
    const QDeadlineTimer deadline(20000);
    for (;;) {
        if (const std::optional<InstanceReply> reply = InstanceClient::send(
                instance.socketPath(), commandLine.commandName(), commandLine.value())) {
            print(reply->output, reply->exitCode != 0);
            return reply->exitCode;
        }
        switch (instance.claim()) {
        case SingleInstance::Claim::Claimed:
            if (commandLine.startsProgram())
                return std::nullopt;
            print(QStringLiteral("Sunveil is not running.\n"), true);
            return 1;
        case SingleInstance::Claim::NotCreatable:
            print(QStringLiteral("Sunveil could not create its lock file in %1: %2\n")
                      .arg(instance.folder(), instance.failureReason()),
                  true);
            return 1;
        case SingleInstance::Claim::AlreadyHeld:
            break;
        }
        if (deadline.hasExpired()) {
            print(QStringLiteral("Sunveil is running but does not answer.\n"), true);
            return 1;
        }
        QThread::msleep(100);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is answered, and the display looked for, before Qt needs one.
    const QStringList arguments = commandLineArguments(argc, argv);
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.request() != CommandLine::Request::Run && !commandLine.isInstanceCommand()) {
        print(commandLine.output(), commandLine.outputIsError());
        return commandLine.exitCode();
    }
    // One instance per user and desktop: later starts hand their commands to it.
    SingleInstance instance;
    if (commandLine.isInstanceCommand()) {
        if (const std::optional<int> exitCode = sendToInstance(instance, commandLine))
            return *exitCode;
    }
    preferX11OnWayland();
    const QString noDisplay = DisplayCheck::problem(DisplayCheck::target(arguments), false);
    if (!noDisplay.isEmpty()) {
        print(QStringLiteral("Sunveil needs an X11 display; none was found (%1).\n").arg(noDisplay),
              true);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunveil"));
    QApplication::setApplicationVersion(BuildInfo::version.toString());
    QGuiApplication::setDesktopFileName(BuildInfo::applicationId.toString());
    loadTahoma();
    useProgramPalette(); // the windows keep their light look on a dark desktop
    MessageBoxPrompter prompter;
    const AppContext context = platformContext(prompter);

    switch (instance.claim()) {
    case SingleInstance::Claim::Claimed:
        break;
    case SingleInstance::Claim::AlreadyHeld:
        prompter.tell(Prompter::Icon::Information, QStringLiteral("Sunveil V1.0"),
                      QStringLiteral("The program is running."));
        return 0;
    case SingleInstance::Claim::NotCreatable:
        prompter.tell(Prompter::Icon::Critical, QStringLiteral("Sunveil"),
                      QStringLiteral("Sunveil could not create its lock file in %1: %2")
                          .arg(instance.folder(), instance.failureReason()));
        return 1;
    }

    QApplication::setQuitOnLastWindowClosed(false); // only Exit ends the program
    FrmMain window(context);
    prompter.setParent(&window);
    placeCentredOnScreen(window);
    window.startUp();

    InstanceCommands commands(window);
    InstanceServer server(instance.socketPath());
    server.setHandler([&commands](const QString &command, const QString &value) {
        return commands.run(command, value);
    });
    if (!server.listen()) {
        print(QStringLiteral("Sunveil cannot take commands from the command line: %1\n")
                  .arg(server.errorString()),
              true);
    }
    if (commandLine.request() == CommandLine::Request::Start)
        QTimer::singleShot(0, &window, &FrmMain::startCycle);
    else if (commandLine.request() == CommandLine::Request::Show)
        window.restore();
    return app.exec();
}
