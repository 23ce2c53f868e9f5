#pragma once

#include <QFont>

// The windows are laid out for Tahoma. Where the system has no Tahoma of its own, the metric twin
// that Debian ships with its fonts-wine package is loaded into the application (its regular face;
// bold is drawn from it).
void loadTahoma();

// The font of the program's windows and panels: Tahoma at 8.25 points.
QFont panelFont();
