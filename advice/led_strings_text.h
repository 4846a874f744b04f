// The string plan in words, for the strings page and the copied summary:
// the arrangement in one line, each kind of string with its resistor and
// its worst case, why the strings are not longer, and the totals; or one
// plain message where no plan is possible.
#pragma once

#include <string>
#include <vector>

#include "advice/current_chart.h"
#include "advice/led_strings.h"

namespace ledcalc {

// One kind of string: the full ones, or the shorter one.
struct StringKindReport {
    int leds = 0;
    int count = 0;
    std::string title;         // "5 strings of 2 LEDs"
    std::string resistor;      // "680 Ω"
    std::string bands;         // "blue, grey, brown, silver"
    std::string smdCode;       // "681"
    std::string current;       // "11.8 mA"
    std::string currentRange;  // "8.82-17.6 mA"
    std::string resistorVolts; // "up to 10.8 V"
    std::string resistorWatts; // "up to 191 mW"
    std::string rating;        // "1/2 W (2x margin at 25 °C)"
    std::string chip;          // "1210 (1/2 W, 200 V)"
};

struct StringsReport {
    std::string mismatch; // a typed voltage outside its range on the worst-case page; all else empty then
    std::string problem;  // set where no plan is possible; all else empty then
    std::string currentQuestion; // MilliampsQuestion of the typed values, set beside a message too;
                                 // empty for none
    std::string arrangement;     // "5 strings of 2 LEDs, each with its own 680 Ω resistor (5 resistors)"
    std::vector<StringKindReport> kinds;
    std::string verdict;       // "8.82-17.6 mA in every string, within ...; the plan holds", or how far over
    std::string whyNotLonger;  // "3 in a string: even 560 Ω would leave ..."; empty where all are in one
    std::string supplyCurrent; // "58.8 mA (88.2 mA at the highest corner)"
    std::string supplyPower;   // "0.706 W"
    std::string ledPower;
    std::string resistorPower;
    std::string efficiency;         // "33.3 %"
    std::string pictureDescription; // the strings, one sentence each
    CurrentChart chart;             // a band for each kind of string
};

// Why LEDs in parallel get no shared resistor, in one line.
extern const char *const kNoParallelText;

// The report; "No calculation yet" before there are typed values (amps or
// the LED voltage not above 0).
StringsReport ReportStrings(const StringsQuestion &question);

// One band for each kind of string in the plan; none without strings.
CurrentChart StringsChart(const StringsQuestion &question, const StringsPlan &plan);

// The section the copied summary ends with.
std::string StringsSummary(const StringsQuestion &question, const StringsReport &report);

} // namespace ledcalc
