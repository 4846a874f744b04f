// The worst-case page's chart: the part checked and the one its verdict
// proposes instead, or the LED straight on its source, on the generic
// chart's axes.
#include "advice/worst_case_text.h"

#include <optional>
#include <vector>

#include "advice/current_chart.h"
#include "advice/unit_text.h"

namespace ledcalc {

CurrentChart WorstCaseChart(std::optional<double> standardOhms, ESeries series,
                            const WorstCaseQuestion &question)
{
    const std::optional<double> checked = CheckedOhms(standardOhms, series, question);
    if (ReportWorstCase(standardOhms, series, question).currentRange.empty()) {
        return {};
    }
    const std::optional<ChartAxis> volts = SupplyAxis(question.spread);
    if (!volts) {
        return {};
    }
    const double wanted = question.TypedOrZeros().amps;
    const CurrentBounds bounds = question.Bounds();
    std::vector<ChartBand> bands;
    std::optional<double> proposed;
    if (!standardOhms || LedAtOrAboveSource(question)) {
        // The LED straight on the source, and the resistor it needs, if any.
        bands.push_back(BandOf("no resistor", 0, series, question.spread, *volts));
        proposed = checked > 0.0 ? checked : std::nullopt;
    } else {
        bands.push_back(
            BandOf(PartText(*standardOhms, series), *standardOhms, series, question.spread, *volts));
        // The part the verdict proposes instead, where it proposes one.
        proposed = HoldingStandardOhms(*standardOhms, series, question.spread, bounds);
    }
    if (proposed) {
        bands.push_back(BandOf(PartText(*proposed, series), *proposed, series, question.spread, *volts));
        bands.back().proposed = true;
    }
    return ChartOf(question.spread, *volts, std::move(bands), wanted, question.limitAmps,
                   question.lowestShare);
}

} // namespace ledcalc
