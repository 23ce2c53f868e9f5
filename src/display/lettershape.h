#pragma once

#include <QRect>
#include <QRegion>

class QPainterPath;

namespace LetterShape {

// The pixels that filling the path without antialiasing covers: those whose centre lies inside
// it by its fill rule, within the clip rectangle. Built row by row from the path's outline,
// without painting anything.
QRegion regionOf(const QPainterPath &path, const QRect &clip);

} // namespace LetterShape
