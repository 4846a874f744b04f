// The worst case in words, for the worst-case view and the copied summary:
// each figure as a line the view shows beside its label, or one plain
// message where the inputs give no figures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "advice/current_chart.h"
#include "advice/worst_case.h"
#include "advice/worst_case_question.h"

namespace ledcalc {

// The page that compares the current drivers, as the other pages point to it.
extern const char *const kDriverPageName; // "Driver (Alt+V)"

struct WorstCaseReport {
    std::string mismatch;        // a typed voltage outside its range; all else empty then
    std::string problem;         // set where the inputs give no figures; all else empty then
    std::string checking;        // "Checking 470 Ω (E12, ±10 %), the part recommended under Standard Parts"
    std::string ledModel;        // how the LED's voltage is taken to follow its current
    std::string currentRange;    // "10.5-17.4 mA"
    std::string mayNotLight;     // a warning where the low corner leaves no drop; empty otherwise
    std::string resistorVolts;   // "up to 3.45 V"
    std::string resistorWatts;   // "up to 60.1 mW"
    std::string verdict;         // holds between the lowest acceptable current and the limit (or the
                                 // wanted current without one), or where not and what to use instead
    std::string rating;          // "1/8 W (2x margin at 25 °C)"
    std::string chip;            // "0805 (1/8 W, 150 V)"
    std::string currentQuestion; // MilliampsQuestion of the typed values, set even beside a problem or a
                                 // mismatch; empty for none
};

// The LED model as an assumption in one plain line: "a typical InGaN
// (blue, white, true green) curve through the typed 3.1 V at 20 mA: 2.71 V
// at 1 mA, 3.19 V at 30 mA"; empty for a fixed voltage.
std::string LedModelText(double oneLedVolts, const LedCurve &curve);

// A choice of range for a list: "USB port (4.75-5.25 V)", "Red (1.8-2.2 V)".
std::string RangeChoiceText(std::string_view name, double lowVolts, double highVolts);

// What a new calculation kept of the last one's worst case, in one line:
// the supply and the ambient temperature, which are where the circuit runs
// rather than the circuit, with what starts afresh. supply is the choice as
// the list names it ("12 V car (11-14.4 V)"), empty where it follows the
// typed value; no ambient where it is the room's. Empty where nothing of
// the kind was kept.
std::string KeptFromLastText(const std::string &supply, std::optional<double> ambientCelsius);

// A driving part's drop as the worst case takes it, in one line: "The
// driving part's drop: 0.5 V typical at 20 mA, up to 0.9 V (its datasheet);
// the worst case takes its most at the lowest corner and its typical at the
// highest", or for a part whose datasheet guarantees one figure, that at
// every corner. Empty without a current.
std::string DrivingDropText(double typicalVolts, double mostVolts, double amps, std::string_view source);

// Where a typed voltage lies outside its chosen range: what was typed, the
// range and what to do, in one line; empty where both lie within. The LED
// voltage and range are one LED's.
std::string MismatchText(double typedSupplyVolts, double typedLedVolts, const DesignSpread &spread);

// A range of currents set against the bounds it keeps: "10.5-17.4 mA,
// within the 20 mA limit and above the lowest acceptable 7.5 mA", or
// without a limit "12.0-14.6 mA, from 20 % to 2 % under the wanted 15 mA".
std::string RangeWithinBounds(double lowAmps, double highAmps, const CurrentBounds &bounds,
                              double wantedAmps);

// Where a range of currents leaves its bounds, end by end: "dark at the
// lowest supply (3 V)", or "dim at the lowest supply (11 V): 6.06 mA,
// under the lowest acceptable 10 mA"; then "over the 25 mA limit at the
// highest supply (14.4 V): up to 56.0 mA", or without a limit "up to
// 57.6 mA at the highest supply (4.2 V), 188 % over the wanted 20 mA";
// joined by ", and "; empty where the range holds.
std::string BoundsFaults(const BoundsCheck &check, double lowAmps, double highAmps,
                         const CurrentBounds &bounds, const DesignSpread &spread, double wantedAmps);

// Whether the typed LED voltage (with the other drop) is at or above the
// typed source voltage, where there is no resistor to size: the report then
// checks the LED straight on the source.
bool LedAtOrAboveSource(const WorstCaseQuestion &question);

// The resistor the page checks: the recommended part, or for an LED at or
// above its source the one it needs (0 where it needs none, or none holds).
std::optional<double> CheckedOhms(std::optional<double> standardOhms, ESeries series,
                                  const WorstCaseQuestion &question);

// The report for the recommended part, none before there is one.
WorstCaseReport ReportWorstCase(std::optional<double> standardOhms, ESeries series,
                                const WorstCaseQuestion &question);

// The part checked on the worst-case page and, where its verdict proposes
// another, that part; none where the report has no figures.
CurrentChart WorstCaseChart(std::optional<double> standardOhms, ESeries series,
                            const WorstCaseQuestion &question);

// "1/8 W (2x margin at 25 °C)", or "2x margin, derated to 53 % at 110 °C",
// for the resistor's highest power.
std::string RatingLine(const WorstCase &worst, double ambientCelsius);

// "0805 (1/8 W, 150 V)": the smallest chip that holds the highest power
// with its margin and the highest voltage.
std::string ChipLine(const WorstCase &worst, double ambientCelsius);

// The section the copied summary ends with; drivingPart names the part the
// other drop is taken from, empty where it was typed.
std::string WorstCaseSummary(const WorstCaseQuestion &question, const WorstCaseReport &report,
                             std::string_view drivingPart = {});

} // namespace ledcalc
