// Reading a table between its points by straight lines, the one way every
// curve, chart and cell table here is read.
#pragma once

#include <algorithm>
#include <span>

namespace ledcalc {

// The value at `at` of a table sorted by x: a point's own value where `at`
// lies on one, a straight line between the two around it, the end values
// held beyond the ends; 0 for an empty table. x and y read a point's two
// figures.
template <typename Point, typename X, typename Y>
double Interpolate(std::span<const Point> table, double at, X x, Y y)
{
    if (table.empty()) {
        return 0;
    }
    const auto after = std::lower_bound(table.begin(), table.end(), at,
                                        [&x](const Point &point, double v) { return x(point) < v; });
    if (after == table.begin()) {
        return y(table.front());
    }
    if (after == table.end()) {
        return y(table.back());
    }
    if (x(*after) == at) {
        return y(*after);
    }
    const Point &left = *std::prev(after);
    const double share = (at - x(left)) / (x(*after) - x(left));
    return y(left) + share * (y(*after) - y(left));
}

} // namespace ledcalc
