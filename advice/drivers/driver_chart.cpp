// Each drawn kind's band: its currents at the slowest and fastest corners
// at every bend of its model, named short enough for the legend.
#include "advice/drivers/driver_chart.h"

#include <algorithm>
#include <optional>

#include "advice/drivers/driver_words.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc::drivers {
namespace {

// The most kinds beside the resistor that the chart draws, so that it stays
// readable.
constexpr std::size_t kMostChartedOthers = 3;

// The band's name on the chart, short enough for its legend and readout.
std::string ChartName(const DriverDesign &design, ESeries series)
{
    const std::string part = PartText(design.setOhms, series);
    switch (design.kind) {
    case DriverKind::Resistor:
        return design.setOhms == 0 ? std::string("No resistor") : "Resistor " + part;
    case DriverKind::TwoTerminal:
        return "Two-terminal " + AmpsText(design.setAmps);
    case DriverKind::Adjustable:
        return "Adjustable, " + part;
    case DriverKind::Transistors:
        return "Two transistors, " + part;
    case DriverKind::LinearDriver:
        return "40 V linear driver";
    case DriverKind::LowVoltageSink:
        return "Low-voltage sink";
    case DriverKind::Switching:
        break;
    }
    switch (design.topology) {
    case Topology::StepDown:
        return "Step-down driver";
    case Topology::StepUp:
        return "Step-up driver";
    case Topology::StepUpDown:
    case Topology::None:
        break;
    }
    return "Step-up-down driver";
}

// The band of a design on the chart: its currents at every bend and
// across the axis, up to where its model ends.
ChartBand BandOf(const DriverDesign &design, const DriverQuestion &question, const ChartAxis &volts)
{
    const DesignSpread string = StringSpread(question);
    const double headroom = design.kind == DriverKind::Resistor ? 0 : design.figures.headroomVolts;
    std::vector<double> at{volts.from, volts.to, string.supplyLowVolts, string.supplyHighVolts};
    for (const double leds : {string.ledLowVolts, string.ledHighVolts}) {
        at.push_back(leds + string.otherDropVolts);
        at.push_back(leds + string.otherDropVolts + headroom);
    }
    if (design.topology == Topology::StepUp) {
        at.push_back(design.regulatesUpTo);
    }
    at.push_back(design.regulatesFrom);
    // The LEDs' curve bends the current between the knees too.
    constexpr int kSteps = 48;
    for (int step = 0; step <= kSteps; ++step) {
        at.push_back(volts.from + (volts.to - volts.from) * step / kSteps);
    }
    std::erase_if(at, [&volts](double v) {
        const bool within = v >= volts.from && v <= volts.to; // false for a voltage that is not a number
        return !within;
    });
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    ChartBand band;
    band.name = ChartName(design, question.series);
    for (const double v : at) {
        const std::optional<double> slowest = DriverAmpsAt(design, string, v, false);
        const std::optional<double> fastest = DriverAmpsAt(design, string, v, true);
        if (!slowest || !fastest) {
            break;
        }
        band.slowest.push_back({v, *slowest});
        band.fastest.push_back({v, *fastest});
    }
    return band;
}

// A kind that can be built and gives some current somewhere in the range.
bool Drawable(const DriverDesign &design)
{
    return design.refusal == DriverRefusal::None && design.highAmps > 0;
}

} // namespace

CurrentChart DriversChart(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                          const DriverDesign *chosen)
{
    const DesignSpread string = StringSpread(question);
    const std::optional<ChartAxis> volts = SupplyAxis(string);
    if (!volts) {
        return {};
    }
    std::vector<const DriverDesign *> others;
    for (const bool holding : {true, false}) {
        for (const DriverDesign &design : designs) {
            if (design.kind != DriverKind::Resistor && Drawable(design) && design.Holds() == holding) {
                others.push_back(&design);
            }
        }
    }
    if (chosen != nullptr && chosen->kind != DriverKind::Resistor) {
        std::erase(others, chosen);
        others.insert(others.begin(), chosen);
    }
    others.resize(std::min(others.size(), kMostChartedOthers));
    std::vector<ChartBand> bands;
    if (Drawable(designs.front())) {
        bands.push_back(BandOf(designs.front(), question, *volts));
    }
    for (const DriverDesign *design : others) {
        bands.push_back(BandOf(*design, question, *volts));
    }
    return ChartOf(string, *volts, std::move(bands), WantedAmps(question), question.worst.limitAmps,
                   question.worst.lowestShare);
}

} // namespace ledcalc::drivers
