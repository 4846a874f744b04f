// The question the drivers are judged on, and the choice among their
// designs: the simplest that holds, or on cells the one whose hours are
// near the longest.
#include "advice/drivers/current_drivers.h"

#include <algorithm>
#include <cmath>

#include "advice/question_check.h"

namespace ledcalc {
namespace {

// The most LEDs a string of a regulator takes here.
constexpr int kMostSeriesLeds = 100;

} // namespace

double WantedAmps(const DriverQuestion &question)
{
    return question.worst.TypedOrZeros().amps;
}

bool CanCompare(const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    // Voltages as the pages take them: none below 0, the typed ones above it.
    const bool voltages = spread.supplyLowVolts >= 0 && spread.ledLowVolts >= 0 &&
                          spread.otherDropVolts >= 0 && question.worst.typed &&
                          question.worst.typed->supplyVolts > 0 && question.worst.typed->ledVolts > 0;
    const double ambient = question.worst.ambientCelsius;
    // Infinities would pass the range tests below, so every number is checked for being finite
    // first. A missing checked resistor counts as 1, a finite number in its place.
    const bool finite = AllFinite(question.worst) &&
                        AllFinite({question.checkedOhms.value_or(1), question.ownFigures.headroomVolts,
                                   question.ownFigures.accuracy});
    // The order matters: typed is read through only after voltages, which is false where it is
    // empty. An accuracy of 1 is refused because 1 - accuracy scales the slowest current, which
    // would then be 0.
    return finite && voltages && question.worst.typed->amps > 0 && ambient >= kLowestAmbientCelsius &&
           ambient <= kHighestAmbientCelsius && question.leds >= 1 && question.leds <= kMostSeriesLeds &&
           spread.supplyLowVolts <= spread.supplyHighVolts && spread.ledLowVolts <= spread.ledHighVolts &&
           question.worst.limitAmps >= 0 && question.ownFigures.headroomVolts >= 0 &&
           question.ownFigures.accuracy >= 0 && question.ownFigures.accuracy < 1 &&
           (!question.checkedOhms || *question.checkedOhms >= 0);
}

DesignSpread StringSpread(const DriverQuestion &question)
{
    return StringOf(question.worst.spread, question.leds);
}

CurrentBounds DriverBounds(const DriverQuestion &question)
{
    return question.worst.Bounds();
}

const DriverDesign *ChosenDriver(const std::vector<DriverDesign> &designs)
{
    // The designs stand simplest first, so the first that holds is the simplest. The pointer leads
    // into the caller's vector and lasts only as long as that stays unchanged.
    const auto chosen = std::find_if(designs.begin(), designs.end(),
                                     [](const DriverDesign &design) { return design.Holds(); });
    return chosen == designs.end() ? nullptr : &*chosen;
}

std::optional<double> StandardAtOrAbove(ESeries series, double ohms)
{
    if (ohms < kLowestStandardOhms) {
        return kLowestStandardOhms;
    }
    const std::vector<double> values = StandardValues(series);
    // The search starts a hair lower, so that a quotient which rounding leaves just above 470
    // still finds 470 and not the next value. It relies on the values rising.
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kBinaryNoise));
    return found == values.end() ? std::nullopt : std::optional<double>(*found);
}

bool RegulatesAtTyped(const DriverDesign &design)
{
    // A regulator set to 20 mA with 10 % accuracy counts as regulating from 18 mA up.
    return design.kind == DriverKind::Resistor ||
           design.typedAmps >= design.setAmps * (1 - design.figures.accuracy) * (1 - kBinaryNoise);
}

bool WeighedOnCells(const DriverDesign &design)
{
    return design.refusal == DriverRefusal::None && !design.check.over && design.TakesItsPower() &&
           !design.overVolts && RegulatesAtTyped(design);
}

double LongestBrightHours(const std::vector<DriverDesign> &designs, const CellHours &hours)
{
    double longest = 0;
    // Hours belong to designs by position, so both lists must keep the same order. The loop ends
    // with the shorter one.
    for (std::size_t i = 0; i < designs.size() && i < hours.brightHours.size(); ++i) {
        if (WeighedOnCells(designs[i]) && hours.brightHours[i]) {
            longest = std::max(longest, hours.brightHours[i].value_or(0));
        }
    }
    return longest;
}

const DriverDesign *ChosenOnCells(const std::vector<DriverDesign> &designs, const CellHours &hours)
{
    const double longest = LongestBrightHours(designs, hours);
    for (std::size_t i = 0; i < designs.size() && i < hours.brightHours.size(); ++i) {
        const std::optional<double> bright = hours.brightHours[i];
        // With 10 h the longest and a share of 0.05, 9.5 h is enough: a simple kind with 9.6 h
        // comes before a later one with 10 h.
        if (WeighedOnCells(designs[i]) && bright && *bright >= (1 - kHoursShare) * longest) {
            return &designs[i];
        }
    }
    return nullptr;
}

const DriverDesign *ProposedDriver(const std::vector<DriverDesign> &designs, const CellHours *hours)
{
    // Null hours mean the supply is not cells. On cells where no design can be weighed, the choice
    // falls back to the corners.
    if (hours != nullptr) {
        if (const DriverDesign *chosen = ChosenOnCells(designs, *hours)) {
            return chosen;
        }
    }
    return ChosenDriver(designs);
}

} // namespace ledcalc
