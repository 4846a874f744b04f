// The lines' labels placed: the first free place of each, inside the plot,
// then in the margin, then on a backing.
#include "pages/current_chart_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QLineF>
#include <QPainterPath>

namespace {

// How many places along the line between its ends a label tries.
constexpr int kPlacesAlong = 12;
// Room between a label and the plot's frame.
constexpr double kFromFrame = 4;
// How far a label in the margin moves at each try, and how far at most.
constexpr double kMarginStep = 2;

// The shapes as they are tested: the areas filled, the lines as segments.
class Obstacles {
public:
    explicit Obstacles(const DrawnShapes &drawn)
    {
        for (const QPolygonF &area : drawn.areas) {
            QPainterPath path;
            path.addPolygon(area);
            path.closeSubpath();
            areas_.push_back(path);
        }
        for (const QPolygonF &line : drawn.lines) {
            for (qsizetype p = 1; p < line.size(); ++p) {
                segments_.emplace_back(line.at(p - 1), line.at(p));
            }
        }
    }

    [[nodiscard]] bool Cross(const QRectF &box) const
    {
        const QRectF kept = box.adjusted(-kLabelPenRoom, -kLabelPenRoom, kLabelPenRoom, kLabelPenRoom);
        return std::any_of(areas_.begin(), areas_.end(),
                           [&kept](const QPainterPath &area) { return area.intersects(kept); }) ||
               std::any_of(segments_.begin(), segments_.end(),
                           [&kept](const QLineF &segment) { return SegmentCrosses(segment, kept); });
    }

private:
    static bool SegmentCrosses(const QLineF &segment, const QRectF &box)
    {
        if (box.contains(segment.p1()) || box.contains(segment.p2())) {
            return true;
        }
        const std::array<QLineF, 4> edges{
            QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
            QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
        return std::any_of(edges.begin(), edges.end(), [&segment](const QLineF &edge) {
            return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection;
        });
    }

    std::vector<QPainterPath> areas_;
    std::vector<QLineF> segments_;
};

bool Overlaps(const QRectF &box, const std::vector<PlacedLabel> &placed)
{
    return std::any_of(placed.begin(), placed.end(),
                       [&box](const PlacedLabel &other) { return other.box.intersects(box); });
}

// A label's places inside the plot, in the order it prefers them: above
// its line, then below it, at the right end, the left end, then along.
std::vector<QRectF> PlacesInside(const LabelToPlace &label, const QRectF &plot)
{
    const double above = label.y - kLabelPenRoom - 1 - label.size.height();
    const double below = label.y + kLabelPenRoom + 1;
    const double right = plot.right() - kFromFrame - label.size.width();
    const double left = plot.left() + kFromFrame;
    std::vector<double> across{right, left};
    for (int step = 1; step < kPlacesAlong; ++step) {
        across.push_back(right + (left - right) * step / kPlacesAlong);
    }
    std::vector<QRectF> places;
    for (const double x : across) {
        for (const double top : {above, below}) {
            const QRectF box(QPointF(x, top), label.size);
            if (x >= left && plot.adjusted(1, 1, -1, -1).contains(box)) {
                places.push_back(box);
            }
        }
    }
    return places;
}

std::optional<QRectF> FreeInside(const LabelToPlace &label, const QRectF &plot, const Obstacles &obstacles,
                                 const std::vector<PlacedLabel> &placed)
{
    for (const QRectF &box : PlacesInside(label, plot)) {
        if (!obstacles.Cross(box) && !Overlaps(box, placed)) {
            return box;
        }
    }
    return std::nullopt;
}

// In the margin, at the line's height, or as near it as is free.
std::optional<QRectF> FreeInMargin(const LabelToPlace &label, const QRectF &margin,
                                   const std::vector<PlacedLabel> &placed)
{
    if (margin.width() < label.size.width()) {
        return std::nullopt;
    }
    const QRectF atLine(QPointF(margin.left(), label.y - label.size.height() / 2), label.size);
    const int tries = static_cast<int>(std::ceil(margin.height() / kMarginStep));
    for (int step = 0; step <= tries; ++step) {
        for (const double shift : {step * kMarginStep, -step * kMarginStep}) {
            const QRectF box = atLine.translated(0, shift);
            if (margin.contains(box) && !Overlaps(box, placed)) {
                return box;
            }
        }
    }
    return std::nullopt;
}

// Nothing free: the first place inside that no other label takes, or else
// the very first.
QRectF Backed(const LabelToPlace &label, const QRectF &plot, const std::vector<PlacedLabel> &placed)
{
    const std::vector<QRectF> places = PlacesInside(label, plot);
    for (const QRectF &box : places) {
        if (!Overlaps(box, placed)) {
            return box;
        }
    }
    return places.empty() ? QRectF(QPointF(plot.right() - label.size.width(), label.y), label.size)
                          : places.front();
}

} // namespace

std::vector<PlacedLabel> PlaceLineLabels(const std::vector<LabelToPlace> &labels, const DrawnShapes &drawn,
                                         const QRectF &plot, const QRectF &margin)
{
    const Obstacles obstacles(drawn);
    std::vector<PlacedLabel> placed;
    for (const LabelToPlace &label : labels) {
        std::optional<QRectF> box = FreeInside(label, plot, obstacles, placed);
        if (!box && !margin.isEmpty()) {
            box = FreeInMargin(label, margin, placed);
        }
        placed.push_back(box ? PlacedLabel{*box, false} : PlacedLabel{Backed(label, plot, placed), true});
    }
    return placed;
}
