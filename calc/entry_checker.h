// The checker every typed value passes before the calculation uses it. It
// judges characters, not values: only digits and a single "." are clean.
#pragma once

#include <cstddef>
#include <string>

#include "services/calc_services.h"

namespace ledcalc {

class EntryChecker {
public:
    explicit EntryChecker(CalcServices &services) : services_(services) {}

    // Walks Entry one character at a time and counts its faults in
    // ErrorCounter: one beep and one fault for each surplus ".", and one
    // fault for the first other character that is not a digit, which ends
    // the walk. Only a walk that reaches the end reads the number into
    // EntryNumber; otherwise EntryNumber keeps its earlier value.
    void Sniff();

    // The checker's state the main window publishes; the caller sets Entry
    // before each call and may reset ErrorCounter after acting on it.
    std::string Entry;
    float EntryNumber = 0.0F;
    float ErrorCounter = 0.0F;

private:
    CalcServices &services_;

    // The walk's own state, kept between calls like the public members.
    // Sized so that a text of any length is walked whole.
    std::size_t EntryLength = 0;
    std::size_t DotCount = 0;
    std::size_t CharIndex = 0;
    char EntryChar = '\0';
};

} // namespace ledcalc
