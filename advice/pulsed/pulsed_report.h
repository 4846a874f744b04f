// The Pulsed page's words: for an LED driven steady, by PWM, multiplexed or
// charlieplexed, a one-line verdict (the resistor and any transistor to buy,
// or why no part holds it) and each figure behind it on a labelled line,
// with the assumptions and their sources; and its section of Copy Results.
#pragma once

#include <string>

#include "advice/pulsed/pulsed_design.h"

namespace ledcalc {

struct PulsedReport {
    std::string problem;         // why nothing is worked out; everything else empty then
    std::string currentQuestion; // "did you mean mA?", where the typed current asks it
    std::string verdict;         // one line
    std::string circuit;         // "4 digits of 8 segments multiplexed: 32 LEDs, each lit 25 % of the time"
    std::string peak;            // "20.0 mA in each LED while it is lit"
    std::string average;         // "5.00 mA: about as bright as a steady LED at 5.00 mA ..."
    std::string ledVolts;        // the LED's voltage at the peak
    std::string resistor;        // the sum it is sized from, and the standard value
    std::string currentRange;    // over the worst case's corners
    std::string rating;          // the resistor's power and rating
    std::string line;            // multiplexed: the common line's current
    std::string transistor;      // the switch and its base resistor or gate; empty where none
    std::string limits;          // one line per limit, "\n" between
    std::string pulseRating;     // the LED's rating at this duty and pulse
    std::string refresh;         // the scan's and the display's rates
    std::string assumptions;     // the model's figures and their sources
    PulsedDesign design;         // the figures the words are of
};

PulsedReport ReportPulsed(const PulsedQuestion &question);

// The page's section of Copy Results.
std::string PulsedSummary(const PulsedQuestion &question, const PulsedReport &report);

// The names the page lists the modes by, in DriveMode's order.
const char *DriveModeName(DriveMode mode);

} // namespace ledcalc
