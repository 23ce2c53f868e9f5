/*
 * Windows 8 and later always count as composing; earlier, a failed query counts as not composing.
 */
#include "windowscompositor.h"

#include <QOperatingSystemVersion>

#include <windows.h>

#include <dwmapi.h>

bool WindowsCompositor::isRunning() const
{
    if (QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows8)
        return true;
    BOOL enabled = FALSE;
    return SUCCEEDED(::DwmIsCompositionEnabled(&enabled)) && enabled;
}
