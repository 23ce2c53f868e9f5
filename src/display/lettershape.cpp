#include "lettershape.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace LetterShape {

namespace {

// One edge of the outline that is not level, top to bottom.
struct Edge
{
    double top = 0;
    double bottom = 0;
    double xAtTop = 0;
    double slope = 0; // x per y
    int winding = 0;  // +1 downwards, -1 upwards
};

// Curves are followed to within a quarter of a pixel, as the painter follows them: the path's
// polygons at twice the size give that.
constexpr double Flattening = 2;

std::vector<Edge> edgesOf(const QPainterPath &path)
{
    std::vector<Edge> edges;
    const QTransform finer = QTransform::fromScale(Flattening, Flattening);
    for (const QPolygonF &polygon : path.toSubpathPolygons(finer)) {
        const qsizetype count = polygon.size();
        for (qsizetype i = 0; i < count; ++i) {
            // Every subpath is closed: its last point joins its first.
            QPointF from = polygon.at(i) / Flattening;
            QPointF to = polygon.at((i + 1) % count) / Flattening;
            if (from.y() == to.y())
                continue;
            int winding = 1;
            if (from.y() > to.y()) {
                std::swap(from, to);
                winding = -1;
            }
            edges.push_back(
                {from.y(), to.y(), from.x(), (to.x() - from.x()) / (to.y() - from.y()), winding});
        }
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge &a, const Edge &b) { return a.top < b.top; });
    return edges;
}

struct Crossing
{
    double x = 0;
    int winding = 0;
};

// The columns of the row whose centres lie inside, as [left, right) pairs, clipped. A centre
// exactly on a crossing belongs to the side left of it, as the painter has it.
void spansOfRow(std::vector<Crossing> &crossings, Qt::FillRule rule, const QRect &clip,
                std::vector<int> &spans)
{
    spans.clear();
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing &a, const Crossing &b) { return a.x < b.x; });
    int inside = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        inside += rule == Qt::WindingFill ? crossings[i].winding : 1;
        const bool filled = rule == Qt::WindingFill ? inside != 0 : (inside & 1) != 0;
        if (!filled)
            continue;
        // Column c is inside when its centre c + 0.5 lies in (from, to].
        const int left = std::max(int(std::floor(crossings[i].x + 0.5)), clip.left());
        const int right = std::min(int(std::floor(crossings[i + 1].x + 0.5)), clip.right() + 1);
        if (left >= right)
            continue;
        if (!spans.empty() && spans.back() >= left)
            spans.back() = std::max(spans.back(), right); // joins the span before
        else
            spans.insert(spans.end(), {left, right});
    }
}

} // namespace

QRegion regionOf(const QPainterPath &path, const QRect &clip)
{
    const std::vector<Edge> edges = edgesOf(path);
    std::vector<QRect> rects;
    std::vector<const Edge *> active;
    std::vector<Crossing> crossings;
    std::vector<int> spans;
    std::vector<int> bandSpans;
    int bandTop = clip.top();
    std::size_t next = 0;
    // Rows of the same spans make one band of taller rectangles, as a region keeps them.
    const auto closeBand = [&](int bandBottom) {
        for (std::size_t i = 0; i < bandSpans.size(); i += 2)
            rects.emplace_back(bandSpans[i], bandTop, bandSpans[i + 1] - bandSpans[i],
                               bandBottom - bandTop);
    };
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        // An edge crosses the rows whose centres lie in (top, bottom].
        const double centre = y + 0.5;
        while (next < edges.size() && edges[next].top < centre)
            active.push_back(&edges[next++]);
        std::erase_if(active, [centre](const Edge *edge) { return edge->bottom < centre; });
        crossings.clear();
        for (const Edge *edge : active)
            crossings.push_back({edge->xAtTop + (centre - edge->top) * edge->slope, edge->winding});
        spansOfRow(crossings, path.fillRule(), clip, spans);
        if (spans != bandSpans) {
            closeBand(y);
            bandSpans = spans;
            bandTop = y;
        }
    }
    closeBand(clip.bottom() + 1);
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace LetterShape
