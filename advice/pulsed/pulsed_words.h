// The Pulsed page's figures in words, one function a line, shared between
// the report's files only.
#pragma once

#include <string>

#include "advice/pulsed/pulsed_design.h"

namespace ledcalc::pulsed_words {

// "2 ms", "0.51 ms", "1.5 s".
std::string SecondsText(double seconds);

// "490 Hz", "1 kHz" as three digits.
std::string HertzText(double hertz);

// The part's name as a phrase: "a Small NPN (2N2222A class)" reads "a
// 2N2222A-class NPN"; a pin stays as it is named.
std::string PartPhrase(DrivePart part);

std::string CircuitLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string PeakLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string AverageLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string LedVoltsLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string ResistorLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string RangeLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string RatingLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string CommonLineLine(const PulsedDesign &design);
std::string TransistorLine(const PulsedDesign &design);
std::string LimitLines(const PulsedDesign &design);
std::string PulseRatingLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string RefreshLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string AssumptionsLine(const PulsedQuestion &question, const PulsedDesign &design);
std::string VerdictLine(const PulsedQuestion &question, const PulsedDesign &design);

} // namespace ledcalc::pulsed_words
