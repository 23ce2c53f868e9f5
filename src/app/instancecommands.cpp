/*
 * Carries out one command from another instance against the main window and builds the exit status
 * and text sent back. start, stop, show and quit are queued on the event loop and answered 0 at
 * once. next, pause, resume and status act now. Unknown commands and unreadable pause lengths give
 * 2; next and pause on a stopped display give 1.
 */
#include "instancecommands.h"

#include "display/displaycycle.h"
#include "display/pauseplan.h"
#include "frmmain.h"

#include <QTimer>

namespace {

const QString Stopped = QStringLiteral("Sunveil is stopped; start it first with --start.\n");

} // namespace

InstanceCommands::InstanceCommands(FrmMain &window)
    : m_window(window)
{}

InstanceReply InstanceCommands::run(const QString &command, const QString &value)
{
    FrmMain &window = m_window;
    // A zero-delay timer on the window runs the action after this reply has gone.
    const auto later = [&window](auto &&what) {
        QTimer::singleShot(0, &window, what);
    };
    // Read once, before the command acts.
    const bool running = window.cycle().isRunning();

    if (command == u"start") {
        later([&window] { window.startCycle(); });
    } else if (command == u"stop") {
        later([&window] { window.stopCycle(); });
    } else if (command == u"next") {
        if (!running)
            return {1, Stopped};
        window.showNextMessage();
    } else if (command == u"pause") {
        QString why;
        const std::optional<PauseLength> length = PauseLength::parse(value, &why);
        if (!length)
            return {2, why + u'\n'};
        if (!window.pauseFor(*length))
            return {1, Stopped};
    } else if (command == u"resume") {
        window.resumeCycle();
    } else if (command == u"show") {
        later([&window] { window.restore(); });
    } else if (command == u"status") {
        const CycleStatus status = window.cycle().status();
        // The status line and the queued count, separated by a tab.
        return {0, status.line(window.now()) + u'\t' + QString::number(status.queued) + u'\n'};
    } else if (command == u"quit") {
        later([&window] { window.exitProgram(); });
    } else {
        return {2, QStringLiteral("Sunveil does not know the command '%1'.\n").arg(command)};
    }
    return {0, QString()};
}
