#pragma once

class QRegion;
class QWindow;

// Where a window takes the pointer, apart from where it is drawn: clicks outside the input shape
// go to whatever lies below. Only X11 has it; elsewhere these do nothing.
namespace WindowInputShape {

// Only the region takes the pointer (the window's own coordinates, in device-independent
// pixels).
void set(QWindow &window, const QRegion &region);
// The window takes the pointer wherever it is shaped to again.
void reset(QWindow &window);

} // namespace WindowInputShape
