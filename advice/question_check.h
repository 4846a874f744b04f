// A question's inputs checked in one place, with the sentences the pages
// tell a fault in: every report asks here and keeps only the checks of its
// own inputs. Each problem is its sentence, empty where the inputs pass.
#pragma once

#include <initializer_list>
#include <string>

#include "advice/worst_case_question.h"

namespace ledcalc {

// Before there are typed values to judge.
extern const char *const kNoCalculationText; // "No calculation yet: calculate a resistance first."

// Where a number is not one, or infinite.
extern const char *const kNotANumberText; // "Every input must be a number."

// Whether every value is a number and finite.
bool AllFinite(std::initializer_list<double> values);

// Whether every number of the question is: the spread's voltages, the
// LED's curve and the source's resistance, the limit, the ambient
// temperature, the lowest share and the typed values (zeros where none are
// typed).
bool AllFinite(const WorstCaseQuestion &question);

// Whether every current falls as a resistance rises, as the searches for a
// value take it: the LED's curve and the source's resistance not below 0.
bool CurrentsFallWithResistance(const DesignSpread &spread);

// A range upside down: "The lowest supply voltage is above the highest.",
// else "The lowest LED voltage is above the highest.".
std::string RangesProblem(const DesignSpread &spread);

// "The LED's curve and the source's resistance must not be below 0."
std::string CurveProblem(const DesignSpread &spread);

// The first of the problems that is one, in the order a report checks
// them; empty where none is.
std::string FirstProblem(std::initializer_list<std::string> problems);

} // namespace ledcalc
