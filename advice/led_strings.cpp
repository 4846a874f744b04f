// The string planner: every length from one LED up is tried on its own, as
// far as the typed supply leaves a drop, and the longest that works (with
// its shorter remainder working too) makes the plan.
#include "advice/led_strings.h"

#include <algorithm>
#include <cmath>

namespace ledcalc {
namespace {

bool AllFinite(const StringsQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    for (const double value :
         {question.supplyVolts, question.ledVolts, question.amps, question.worst.lowestShare,
          spread.supplyLowVolts, spread.supplyHighVolts, spread.ledLowVolts, spread.ledHighVolts,
          spread.otherDropVolts, question.worst.limitAmps, question.worst.ambientCelsius}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// The smallest standard value at or above the resistance (a value within
// the noise allowance of it counts), 1 ohm below that; none above 10 Mohm.
std::optional<double> StandardAtOrAbove(const std::vector<double> &values, double ohms)
{
    if (ohms < kLowestStandardOhms) {
        return kLowestStandardOhms;
    }
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kBinaryNoise));
    return found == values.end() ? std::nullopt : std::optional<double>(*found);
}

StringTrial Try(const StringsQuestion &question, int leds, const std::vector<double> &values)
{
    const DesignSpread &typed = question.worst.spread;
    const double count = leds;
    StringTrial trial;
    trial.dropVolts = question.supplyVolts - count * question.ledVolts - typed.otherDropVolts;
    trial.spread = {typed.supplyLowVolts, typed.supplyHighVolts, count * typed.ledLowVolts,
                    count * typed.ledHighVolts, typed.otherDropVolts};
    if (!(trial.dropVolts > 0)) {
        trial.refusal = StringRefusal::NoDrop;
        return trial;
    }
    trial.neededOhms = trial.dropVolts / question.amps;
    const std::optional<double> standard = StandardAtOrAbove(values, trial.neededOhms);
    if (!standard) {
        trial.refusal = StringRefusal::NoPart;
        return trial;
    }
    trial.ohms = *standard;
    const double limit = question.worst.limitAmps;
    if (limit > 0 &&
        WorstCaseWith(trial.ohms, question.series, trial.spread).highAmps > limit * (1 + kBinaryNoise)) {
        const std::optional<double> safe = SafeStandardOhms(question.series, trial.spread, limit);
        if (!safe) {
            trial.ohms = 0;
            trial.refusal = StringRefusal::OverLimit;
            return trial;
        }
        trial.ohms = *safe;
    }
    trial.worst = WorstCaseWith(trial.ohms, question.series, trial.spread);
    if (trial.worst.mayNotLight ||
        trial.worst.lowAmps < question.worst.lowestShare * question.amps * (1 - kBinaryNoise)) {
        trial.refusal = StringRefusal::TooDim;
    }
    return trial;
}

LedString StringOf(const StringTrial &trial, int leds, int count)
{
    return {leds, count, trial.ohms, trial.dropVolts / trial.ohms, trial.worst};
}

} // namespace

bool CanPlan(const StringsQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    return question.ledCount >= 1 && question.ledCount <= kMostLeds && AllFinite(question) &&
           question.amps > 0 && question.ledVolts > 0 && spread.supplyLowVolts <= spread.supplyHighVolts &&
           spread.ledLowVolts <= spread.ledHighVolts;
}

StringTrial TryString(const StringsQuestion &question, int leds)
{
    return Try(question, leds, StandardValues(question.series));
}

StringsPlan PlanStrings(const StringsQuestion &question)
{
    StringsPlan plan;
    if (!CanPlan(question)) {
        return plan;
    }
    const std::vector<double> values = StandardValues(question.series);
    // trials[n] is the string of n LEDs. Each LED takes a drop away, so past
    // the first length with none left every longer one has none either.
    std::vector<StringTrial> trials(1);
    for (int leds = 1; leds <= question.ledCount; ++leds) {
        trials.push_back(Try(question, leds, values));
        if (trials.back().refusal == StringRefusal::NoDrop) {
            break;
        }
    }
    const auto refusalOf = [&trials](int leds) {
        return static_cast<std::size_t>(leds) < trials.size() ? trials[static_cast<std::size_t>(leds)].refusal
                                                              : StringRefusal::NoDrop;
    };
    const auto works = [&](int leds) {
        const int remainder = question.ledCount % leds;
        return refusalOf(leds) == StringRefusal::None &&
               (remainder == 0 || refusalOf(remainder) == StringRefusal::None);
    };
    int longest = question.ledCount;
    while (longest >= 1 && !works(longest)) {
        --longest;
    }
    if (longest < 1) {
        plan.longerRefused = refusalOf(1);
        return plan;
    }
    const int remainder = question.ledCount % longest;
    plan.strings.push_back(
        StringOf(trials[static_cast<std::size_t>(longest)], longest, question.ledCount / longest));
    if (remainder > 0) {
        plan.strings.push_back(StringOf(trials[static_cast<std::size_t>(remainder)], remainder, 1));
    }
    if (longest < question.ledCount) {
        const int longer = longest + 1;
        plan.longerRefused = refusalOf(longer) != StringRefusal::None ? refusalOf(longer)
                                                                      : refusalOf(question.ledCount % longer);
    }
    for (const LedString &string : plan.strings) {
        plan.totalAmps += string.count * string.amps;
        plan.highestTotalAmps += string.count * string.worst.highAmps;
        plan.ledWatts += string.count * string.leds * question.ledVolts * string.amps;
    }
    plan.supplyWatts = question.supplyVolts * plan.totalAmps;
    plan.efficiency = plan.supplyWatts > 0 ? plan.ledWatts / plan.supplyWatts : 0;
    return plan;
}

int RefusedLength(const StringsQuestion &question, const StringsPlan &plan)
{
    if (plan.longerRefused == StringRefusal::None) {
        return 0;
    }
    if (plan.strings.empty()) {
        return 1;
    }
    const int longer = plan.strings.front().leds + 1;
    return TryString(question, longer).refusal != StringRefusal::None ? longer : question.ledCount % longer;
}

} // namespace ledcalc
