// The strings page's chart: one band for each kind of string in the plan,
// each string's LEDs and resistor over the same supply.
#include "advice/led_strings_text.h"

#include <optional>
#include <string>
#include <vector>

#include "advice/current_chart.h"
#include "advice/unit_text.h"

namespace ledcalc {

CurrentChart StringsChart(const StringsQuestion &question, const StringsPlan &plan)
{
    if (plan.strings.empty() || !CanPlan(question)) {
        return {};
    }
    const DesignSpread &typed = question.worst.spread;
    const std::optional<ChartAxis> volts = SupplyAxis(typed);
    if (!volts) {
        return {};
    }
    std::vector<ChartBand> bands;
    for (const LedString &string : plan.strings) {
        const DesignSpread spread = StringOf(typed, string.leds);
        const std::string name =
            std::to_string(string.count) + (string.count == 1 ? " string of " : " strings of ") +
            std::to_string(string.leds) + (string.leds == 1 ? " LED, " : " LEDs, ") + OhmsText(string.ohms);
        bands.push_back(BandOf(name, string.ohms, question.series, spread, *volts));
    }
    return ChartOf(typed, *volts, std::move(bands), question.amps, question.worst.limitAmps,
                   question.worst.lowestShare);
}

} // namespace ledcalc
