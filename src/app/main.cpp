#include "app/frmmain.h"
#include "look/fonts.h"
#include "platform/messageboxprompter.h"
#include "platform/platformcontext.h"
#include "platform/singleinstance.h"
#include "platform/waylandsession.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    preferX11OnWayland();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sunveil"));
    loadTahoma();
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
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
    window.startUp();
    return app.exec();
}
