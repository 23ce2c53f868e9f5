#pragma once

#include <QPalette>

// The program's windows have one fixed light look: command buttons on #E3E3E3, the frames'
// captions and outlines, the About box's grey bars and blue links, the help pages on white. Those
// colours are the design and do not follow the desktop, so the standard parts of the windows
// (their background, lists, text boxes, labels, tabs, check boxes and radio buttons) do not follow
// it either: a dark desktop scheme would put white captions on the light faces. The programs
// draw everything in this palette, the light one the look was made against.
// Under a high-contrast desktop scheme the links are darker (the palette's Link and LinkVisited
// roles: a link, and a link under the pointer), so that they too stand out at 7:1 at least.
QPalette programPalette(bool highContrast = false);

// Whether a desktop palette is a high-contrast scheme: its windows pure black on white or white
// on black, as the high-contrast themes of the desktops have them.
bool isHighContrast(const QPalette &desktop);

// Makes the program's palette the whole application's, over the desktop's colour scheme; called
// once, right after the application object is made.
void useProgramPalette();
