// The LED current drawn over the supply voltage, as a chart's content: for
// each part a band between its slowest corner (the resistance at the top of
// its tolerance, the LED voltage at its highest) and its fastest (the
// resistance at the bottom, the LED voltage at its lowest), the chosen
// supply range, the wanted current, the limit and the lowest acceptable
// current as lines, both axes with round ticks, and the same facts in words.
// The same chart draws the current over hours as a battery runs down, each
// band a line, with the cells' voltage on an axis of its own. Each page's
// own chart is built beside its report; the pages only paint it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/standard_parts.h"
#include "advice/worst_case.h"

namespace ledcalc {

struct ChartPoint {
    double across = 0; // on the axis across: a supply voltage, or hours
    double amps = 0;
    bool operator==(const ChartPoint &) const = default;
};

// One part's currents at the same supply voltages for both corners. The
// LED's curve bends the current over the supply, so a band has points
// close enough across the axis for straight lines between them to follow
// it, and points of its own at its sharp bends (where the drop reaches
// zero, where a regulator has its headroom). A band may end before the
// axis does, where its model says nothing beyond.
struct ChartBand {
    std::string name; // "470 Ω (E12)", "5 strings of 2 LEDs, 680 Ω"
    std::vector<ChartPoint> slowest;
    std::vector<ChartPoint> fastest;
    bool proposed = false; // the safe part the verdict proposes instead
};

struct ChartTick {
    double value = 0; // in the axis's quantity: volts, hours or amps
    std::string text; // in the axis's unit: "12", "2.5"
};

struct ChartAxis {
    double from = 0;
    double to = 0;
    std::vector<ChartTick> ticks; // from the first to the last, round steps apart
    std::string title;            // "Supply voltage (V)", "LED current (mA)"
};

// Values of another quantity over the axis across, drawn on an axis of
// their own at the right: the cells' voltage over hours.
struct ChartSeries {
    struct Value {
        double across = 0;
        double value = 0;
    };
    std::string name; // "cell voltage"
    std::string unit; // "V"
    std::vector<Value> values;
    ChartAxis axis;
};

enum class ChartLineKind { Wanted, Limit, LowestAcceptable };

struct ChartLine {
    ChartLineKind kind = ChartLineKind::Wanted;
    double amps = 0;
    std::string label; // "wanted 20 mA"
};

struct CurrentChart {
    ChartAxis across;             // the supply voltage, or hours
    std::string acrossUnit = "V"; // as a reading names it: "At 12.3 V", "At 5.2 h"
    ChartAxis amps;               // up, from 0
    bool showsRange = true;       // the chosen range across, as a stripe
    double rangeLow = 0;
    double rangeHigh = 0;
    std::vector<ChartBand> bands; // none: nothing to draw
    std::vector<ChartLine> lines;
    std::optional<ChartSeries> right; // another quantity, on the right
    std::string description;          // the chart in words, for a screen reader
};

// An axis over low-high (in its quantity) written in units of 1/scale,
// widened to whole round steps of 1, 2 or 5 times a power of ten; none
// where it cannot be drawn.
std::optional<ChartAxis> RoundAxis(double low, double high, double scale, std::string title);

// The current axis from 0 to a little above the top, in the unit that shows
// the top from 1 to under 1000; the scale it is written in with it.
struct AmpsScale {
    ChartAxis axis;
    double scale = 1; // amps x scale gives the unit shown
};
std::optional<AmpsScale> CurrentAxis(double topAmps);

// The lines of the wanted current, the limit and the lowest acceptable one,
// where each is above 0.
std::vector<ChartLine> CurrentLines(double wantedAmps, double limitAmps, double lowestShare);

// The supply axis of a chart over the spread's supply range, reaching a
// little beyond it; none where it cannot be drawn.
std::optional<ChartAxis> SupplyAxis(const DesignSpread &spread);

// A chart over the spread's supply range on that axis with the given bands,
// the wanted current, the limit and the lowest acceptable current as lines,
// the current axis they all fit, and the words; empty where it cannot be
// drawn.
CurrentChart ChartOf(const DesignSpread &spread, const ChartAxis &across, std::vector<ChartBand> bands,
                     double wantedAmps, double limitAmps, double lowestShare);

// A resistor's band over the axis: its currents at the slowest and fastest
// corners of its tolerance and the spread, named as given.
ChartBand BandOf(std::string name, double standardOhms, ESeries series, const DesignSpread &spread,
                 const ChartAxis &volts);

// "15.1-18.9 mA": one band's currents at a point across the chart (a
// supply voltage, or hours), "12.3 mA" where the band is a line; empty
// where the band ends before that point.
std::string BandCurrentsAt(const CurrentChart &chart, std::size_t band, double volts);

// "2.85 V": the other quantity at a point across the chart, between its
// values; empty beyond them.
std::string SeriesAt(const ChartSeries &series, double across);

// "At 12.3 V: 470 Ω (E12) 15.1-18.9 mA; 560 Ω (E12) 12.7-15.9 mA": each
// band's currents at a supply voltage on the chart; a band that ends before
// that voltage says nothing.
std::string CurrentsAt(const CurrentChart &chart, double volts);

} // namespace ledcalc
