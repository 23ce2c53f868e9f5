#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

// The outline of a message's letters on one line, shaped and ordered as a text editor shows
// them: right-to-left scripts joined and read from the right, mixed with left-to-right words and
// digits by the text's own direction (that of its first letter with a direction, as a label
// takes it), letters a font lacks taken from another. The left end of the line's baseline lies at
// the point, whatever the text's direction; glyphs are placed in 64ths of a pixel from there, as
// Qt places text everywhere. Filled by the winding rule, as glyphs are.
QPainterPath letterPath(const QString &text, const QFont &font, const QPointF &baselineStart);
