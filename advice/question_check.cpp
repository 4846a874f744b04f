// The checks every report shares, so that a fault reads the same on every
// page and a new check reaches them all.
#include "advice/question_check.h"

#include <cmath>

namespace ledcalc {

const char *const kNoCalculationText = "No calculation yet: calculate a resistance first.";
const char *const kNotANumberText = "Every input must be a number.";

bool AllFinite(std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

bool AllFinite(const WorstCaseQuestion &question)
{
    const DesignSpread &spread = question.spread;
    const WorstCaseQuestion::Typed typed = question.TypedOrZeros();
    return AllFinite({spread.supplyLowVolts, spread.supplyHighVolts, spread.ledLowVolts, spread.ledHighVolts,
                      spread.otherDropVolts, OtherDropAt(spread, true), question.limitAmps,
                      question.ambientCelsius, question.lowestShare, typed.supplyVolts, typed.ledVolts,
                      typed.amps, spread.led.ratedAmps, spread.led.logVolts, spread.led.seriesOhms,
                      spread.sourceLowOhms, spread.sourceHighOhms});
}

bool CurrentsFallWithResistance(const DesignSpread &spread)
{
    for (const double figure : {spread.led.ratedAmps, spread.led.logVolts, spread.led.seriesOhms,
                                spread.sourceLowOhms, spread.sourceHighOhms}) {
        if (figure < 0) {
            return false;
        }
    }
    return true;
}

std::string RangesProblem(const DesignSpread &spread)
{
    if (spread.supplyLowVolts > spread.supplyHighVolts) {
        return "The lowest supply voltage is above the highest.";
    }
    if (spread.ledLowVolts > spread.ledHighVolts) {
        return "The lowest LED voltage is above the highest.";
    }
    return {};
}

std::string CurveProblem(const DesignSpread &spread)
{
    return CurrentsFallWithResistance(spread)
               ? std::string()
               : "The LED's curve and the source's resistance must not be below 0.";
}

std::string FirstProblem(std::initializer_list<std::string> problems)
{
    for (const std::string &problem : problems) {
        if (!problem.empty()) {
            return problem;
        }
    }
    return {};
}

} // namespace ledcalc
