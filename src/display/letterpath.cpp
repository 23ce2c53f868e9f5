/*
 * Lays the text out as one unwrapped line with Qt's text layout, then gathers each glyph's outline
 * from its run's raw font, moved to the glyph's position, into one path.
 */
#include "letterpath.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

QPainterPath letterPath(const QString &text, const QFont &font, const QPointF &baselineStart)
{
    QPainterPath path;
    // Winding fill keeps the areas where the outlines of two glyphs overlap filled, where odd-even
    // would cut them out.
    path.setFillRule(Qt::WindingFill);
    if (text.isEmpty())
        return path;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // From the left edge in either direction, on one line however long.
    option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return path;
    // The line's top goes one ascent above the baseline, so the baseline's left end falls on the
    // point; e.g. ascent 12 and point (0, 12) put the top at y 0.
    line.setPosition(QPointF(baselineStart.x(), baselineStart.y() - line.ascent()));
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            path.addPath(rawFont.pathForGlyph(glyphs.at(i)).translated(positions.at(i)));
    }
    return path;
}
