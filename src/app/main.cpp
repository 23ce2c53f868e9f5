#include "app/commandline.h"
#include "app/frmmain.h"
#include "buildinfo.h"
#include "look/fonts.h"
#include "look/palette.h"
#include "look/windowplacement.h"
#include "platform/displaycheck.h"
#include "platform/messageboxprompter.h"
#include "platform/platformcontext.h"
#include "platform/singleinstance.h"
#include "platform/waylandsession.h"

#include <QApplication>

#include <cstdio>

namespace {

QStringList commandLineArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is answered, and the display looked for, before Qt needs one.
    const QStringList arguments = commandLineArguments(argc, argv);
    const CommandLine commandLine = CommandLine::parse(arguments);
    if (commandLine.request() != CommandLine::Request::Run) {
        std::fputs(qPrintable(commandLine.output()), commandLine.outputIsError() ? stderr : stdout);
        return commandLine.exitCode();
    }
    preferX11OnWayland();
    const QString noDisplay = DisplayCheck::problem(DisplayCheck::target(arguments), false);
    if (!noDisplay.isEmpty()) {
        std::fputs(qPrintable(QStringLiteral("Sunveil needs an X11 display; none was found (%1).\n")
                                  .arg(noDisplay)),
                   stderr);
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

    SingleInstance instance;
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
    return app.exec();
}
