#include "consoleoutput.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ConsoleOutput {

namespace {

#ifdef Q_OS_WIN
void borrowParentConsole(bool error)
{
    const HANDLE handle = ::GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    if (handle && handle != INVALID_HANDLE_VALUE)
        return; // a pipe, a file or a console already
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return; // started from Explorer or a shortcut: there is no one to tell
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
#endif

} // namespace

void write(const QString &text, bool error)
{
#ifdef Q_OS_WIN
    borrowParentConsole(error);
#endif
    std::FILE *stream = error ? stderr : stdout;
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

} // namespace ConsoleOutput
