// The milliamperes question, in words every page shares. The current read
// as milliamperes is written from the typed digits, so that 1234.5 asks
// about 1.2345 A and not about a rounding of it.
#include "advice/milliamps_question.h"

#include <cmath>

#include "advice/led_model.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

// What the question says the LEDs of a kind take, and of which kind.
struct KindWords {
    std::string subject; // "any single LED", "a red to yellow LED of 2.1 V"
    std::string takes;   // "indicator LEDs 1-30 mA, power LEDs up to about 3 A"
};

bool IsRedOrInfrared(double oneLedVolts)
{
    if (!(oneLedVolts > 0) || !std::isfinite(oneLedVolts)) {
        return false;
    }
    const LedFamily family = FamilyOf(oneLedVolts);
    return family == LedFamily::AlInGaP || family == LedFamily::Infrared;
}

// Over 3 A no LED takes the current, whatever its kind: the question says
// so; under it only the LED's own kind rules the current out.
KindWords WordsFor(double oneLedVolts, double amps)
{
    if (amps > kMostSingleLedAmps || !IsRedOrInfrared(oneLedVolts)) {
        return {"any single LED", "indicator LEDs 1-30 mA, power LEDs up to about 3 A"};
    }
    const std::string of = " LED of " + TypedVoltsText(oneLedVolts);
    if (FamilyOf(oneLedVolts) == LedFamily::Infrared) {
        return {"an infrared" + of, "infrared emitters 20-100 mA, infrared power LEDs up to about 1 A"};
    }
    return {"a red to yellow" + of, "indicator LEDs 1-30 mA, red to yellow power LEDs up to about 1 A"};
}

// The digits of a number with its decimal point three places to the left:
// "20" gives "0.02", "1234.5" "1.2345", "1000" "1".
std::string ThousandthText(const std::string &digits)
{
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    constexpr std::size_t kPlaces = 3;
    if (whole.size() <= kPlaces) {
        whole.insert(0, kPlaces + 1 - whole.size(), '0');
    }
    std::string shifted = whole.substr(0, whole.size() - kPlaces);
    std::string decimals = whole.substr(whole.size() - kPlaces) + fraction;
    shifted.erase(0, std::min(shifted.find_first_not_of('0'), shifted.size() - 1));
    decimals.erase(decimals.find_last_not_of('0') + 1);
    return decimals.empty() ? shifted : shifted + "." + decimals;
}

// " That would take 150 Ω (E12), giving 20 mA and 0.06 W in the resistor.",
// or nothing where no standard part gives that current.
std::string PartAtMilliamps(double supplyVolts, double oneLedVolts, double meantAmps, ESeries series)
{
    const PartAdvice advice = AdviseParts(supplyVolts - oneLedVolts, meantAmps, series,
                                          TypicalCurve(oneLedVolts, meantAmps), oneLedVolts);
    if (!advice.atOrAbove) {
        return {};
    }
    const StandardPart &part = *advice.atOrAbove;
    return " That would take " + PartText(part.ohms, series) + ", giving " + AmpsText(part.amps) + " and " +
           WattsText(part.watts) + " in the resistor.";
}

} // namespace

double MostLedAmps(double oneLedVolts)
{
    return IsRedOrInfrared(oneLedVolts) ? kMostRedOrInfraredAmps : kMostSingleLedAmps;
}

std::string MilliampsQuestion(double supplyVolts, double oneLedVolts, double amps, ESeries series)
{
    if (!std::isfinite(amps) || !(amps > MostLedAmps(oneLedVolts))) {
        return {};
    }
    const KindWords words = WordsFor(oneLedVolts, amps);
    const std::string typed = InputText(amps);
    const std::string question = typed + " A is more than " + words.subject + " takes (" + words.takes + ")";
    const double meantAmps = amps / 1000;
    if (meantAmps > MostLedAmps(oneLedVolts)) {
        return question + ", and so would " + typed + " mA be: check the typed current, which is in amperes.";
    }
    return question + ": did you mean " + typed + " mA (" + ThousandthText(typed) + " A)?" +
           PartAtMilliamps(supplyVolts, oneLedVolts, meantAmps, series);
}

} // namespace ledcalc
