// Many LEDs from one supply: how many to put in series in each string, each
// string with its own resistor, so that every string stays within the
// current limit and keeps enough current at the unkindest corner of the
// supply's range, the LEDs' spread and the resistor's tolerance. LEDs are
// never put in parallel on one resistor: the one with the lowest forward
// voltage would take most of its current.
#pragma once

#include <vector>

#include "advice/standard_parts.h"
#include "advice/worst_case.h"
#include "advice/worst_case_text.h"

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
    double amps = 0; // (supplyVolts - leds x ledVolts - otherDrop) / ohms
    WorstCase worst; // WorstCaseWith(ohms, series, the spread with leds x the LED range)
};

enum class StringRefusal { None, NoDrop, NoPart, OverLimit, TooDim };

struct StringsPlan {
    std::vector<LedString> strings;                    // the full strings, then the shorter one if any;
                                                       // empty where not even one LED can be lit
    StringRefusal longerRefused = StringRefusal::None; // why the strings are not one LED longer
    double totalAmps = 0;                              // sum of count x amps
    double highestTotalAmps = 0; // sum of count x worst.highAmps: what the supply must deliver
    double supplyWatts = 0;      // supplyVolts x totalAmps
    double ledWatts = 0;         // sum of count x leds x ledVolts x amps
    double efficiency = 0;       // ledWatts / supplyWatts; 0 without strings
};

// Whether the question can be planned at all: a count from 1 to 10,000, a
// positive LED voltage and current, finite numbers, and ranges whose low
// ends are not above their high ends. Any other question gets an empty plan
// refused for no reason.
bool CanPlan(const StringsQuestion &question);

StringsPlan PlanStrings(const StringsQuestion &question);

// One string of the given LEDs tried on its own: its drop as typed, the
// resistance that drop asks for, the resistor it gets and its worst case,
// or why it is refused (with the figures that refused it).
struct StringTrial {
    StringRefusal refusal = StringRefusal::None;
    double dropVolts = 0;  // supplyVolts - leds x ledVolts - otherDrop
    double neededOhms = 0; // dropVolts / amps
    double ohms = 0;       // the standard value, after the limit; 0 where there is none
    DesignSpread spread;   // the supply and other drop, leds x the LED range
    WorstCase worst;       // with ohms
};

StringTrial TryString(const StringsQuestion &question, int leds);

// The length whose refusal longerRefused gives: one more than the plan's
// full strings, or the remainder that length would leave, or 1 where the
// plan is empty; 0 where nothing was refused.
int RefusedLength(const StringsQuestion &question, const StringsPlan &plan);

} // namespace ledcalc
