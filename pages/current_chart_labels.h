// Where each of a chart's lines (the wanted current, the limit, the lowest
// acceptable current) has its label: beside its line, in the first of its
// places that no band's area or outline, no other line and no other label
// crosses. Its places are above the line and below it, at the plot's right
// end, at its left end, then along the line from right to left; where the
// plot has no free place, the label stands in the margin right of the plot
// at its line's height, moved up or down from it as little as keeps it
// clear of the others there. Only where there is no such margin either
// does it take its first place on an opaque backing. Worked without
// painting, so that it is tested on a chart's real content.
#pragma once

#include <vector>

#include <QRectF>
#include <QSizeF>

#include "pages/current_chart_geometry.h"

// One line's label to place: the line's height in the plot and the text's box.
struct LabelToPlace {
    double y = 0;
    QSizeF size;
};

struct PlacedLabel {
    QRectF box;
    bool backed = false; // no free place: drawn on the plot's own colour
};

// The room a label keeps from every shape drawn, for the pens' widths.
constexpr double kLabelPenRoom = 2;

// The labels in the lines' order, each kept clear of the ones before it.
// The margin is the room right of the plot that labels may take; empty
// where there is none.
[[nodiscard]] std::vector<PlacedLabel> PlaceLineLabels(const std::vector<LabelToPlace> &labels,
                                                       const DrawnShapes &drawn, const QRectF &plot,
                                                       const QRectF &margin);
