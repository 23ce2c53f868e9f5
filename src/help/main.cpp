#include "buildinfo.h"
#include "frmhelp.h"
#include "helpfolder.h"
#include "look/fonts.h"
#include "look/palette.h"
#include "platform/consoleoutput.h"
#include "platform/displaycheck.h"

#include <QApplication>

// The Help program: one window showing the help pages. It reads no arguments of its own and keeps
// no state; closing the window ends it.
int main(int argc, char *argv[])
{
    // Without a display Qt would abort; say what is missing instead. Help does well on Wayland too.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString noDisplay = DisplayCheck::problem(DisplayCheck::target(arguments), true);
    if (!noDisplay.isEmpty()) {
        ConsoleOutput::write(
            QStringLiteral("Sunveil Help needs a display; none was found (%1).\n").arg(noDisplay),
            true);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunveil Help"));
    QApplication::setApplicationVersion(BuildInfo::version.toString());
    QGuiApplication::setDesktopFileName(BuildInfo::helpApplicationId.toString());
    loadTahoma();
    useProgramPalette(); // the windows keep their light look on a dark desktop
    frmHelp window(helpProgramFolder(QApplication::applicationDirPath()));
    window.show();
    return app.exec();
}
