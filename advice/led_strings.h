// Many LEDs from one supply: how many to put in series in each string, each
// string with its own resistor, so that every string stays within the
// current limit (without one, not far over the wanted current) and keeps
// enough current at the unkindest corner of the supply's range, the LEDs'
// spread, the resistor's tolerance and the LEDs' curve. LEDs are
// never put in parallel on one resistor: the one with the lowest forward
// voltage would take most of its current.
#pragma once

#include <optional>
#include <vector>

#include "advice/standard_parts.h"
#include "advice/worst_case.h"
#include "advice/worst_case_question.h"

namespace ledcalc {

// The most LEDs a plan takes.
constexpr int kMostLeds = 10000;

struct StringsQuestion {
    int ledCount = 1;       // LEDs to light, 1 to 10,000
    double supplyVolts = 0; // the typed source voltage
    double ledVolts = 0;    // the typed forward voltage of one LED
    double amps = 0;        // the typed LED current
    ESeries series = ESeries::E12;
    WorstCaseQuestion worst; // the worst-case page's question: supply range, ONE LED's range, other
                             // drop, current limit (0: none), ambient, and the share of amps every
                             // string keeps at its worst corner
};

struct LedString {
    int leds = 0;    // LEDs in series in this string
    int count = 0;   // strings like it
    double ohms = 0; // its own resistor, a standard value of the series
    double amps = 0; // at the typed supply with the LEDs at their typed voltage, along their curve
    WorstCase worst; // WorstCaseWith(ohms, series, StringOf(the question's spread, leds))
};

// Why a string is refused: the typed supply leaves it no drop; the value it
// needs is above the series and the top one passes the cap; every value
// passes the cap; the values within the cap leave too little current at the
// lowest supply; or (for the next longer plan only) it holds, but on a larger
// power rating than the plan's strings.
enum class StringRefusal { None, NoDrop, NoPart, OverLimit, TooDim, LargerRating };

struct StringsPlan {
    std::vector<LedString> strings;                    // the full strings, then the shorter one if any;
                                                       // empty where not even one LED can be lit
    StringRefusal longerRefused = StringRefusal::None; // why the strings are not one LED longer
    std::optional<double> rating; // the smallest power rating all its strings hold on, with the margin at
                                  // the ambient; none above 10 W or without strings
    double totalAmps = 0;         // sum of count x amps
    double highestTotalAmps = 0;  // sum of count x worst.highAmps: what the supply must deliver
    double supplyWatts = 0;       // supplyVolts x totalAmps
    double ledWatts = 0;          // sum of count x amps x the string's voltage at amps
    double efficiency = 0;        // ledWatts / supplyWatts; 0 without strings or beyond a double
};

// Whether the question can be planned at all: a count from 1 to 10,000, a
// positive LED voltage and current, finite numbers, ranges whose low ends
// are not above their high ends, and an LED curve and source resistances
// none of whose figures is below 0. Any other question gets an empty plan
// refused for no reason.
bool CanPlan(const StringsQuestion &question);

// The worst-case page's question with the strings' typed values: one LED
// of the strings, as that page would ask about it.
WorstCaseQuestion OneLedQuestion(const StringsQuestion &question);

StringsPlan PlanStrings(const StringsQuestion &question);

// One string of the given LEDs tried on its own: its drop as typed, the
// resistance that drop asks for, the resistor it gets and its worst case,
// or why it is refused (with the figures that refused it).
struct StringTrial {
    StringRefusal refusal = StringRefusal::None;
    double dropVolts = 0;  // supplyVolts - leds x ledVolts - otherDrop
    double neededOhms = 0; // dropVolts / amps
    double ohms = 0;       // the standard value; where refused, the one the refusal names (TooDim: the
                           // smallest within the cap; NoPart, OverLimit: the top); 0 where there is none
    DesignSpread spread;   // StringOf(the question's spread, leds)
    WorstCase worst;       // with ohms
};

StringTrial TryString(const StringsQuestion &question, int leds);

// The length whose refusal longerRefused gives: one more than the plan's
// full strings, or the remainder that length would leave (LargerRating: the
// one of them on the larger rating), or 1 where the plan is empty; 0 where
// nothing was refused.
int RefusedLength(const StringsQuestion &question, const StringsPlan &plan);

} // namespace ledcalc
