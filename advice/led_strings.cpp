// The string planner: every length from one LED up is tried on its own, as
// far as the typed supply leaves a drop, and among the lengths that work
// (with their shorter remainder working too) the plan takes the one whose
// strings all hold on the smallest power rating, the longest of those.
#include "advice/led_strings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "advice/question_check.h"

namespace ledcalc {
namespace {

// The index of the smallest standard value at or above the resistance (a
// value within the noise allowance of it counts); the top one where the
// resistance is above the series.
std::size_t NominalIndex(const std::vector<double> &values, double ohms)
{
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kBinaryNoise));
    return std::min(static_cast<std::size_t>(found - values.begin()), values.size() - 1);
}

// The nearest index to start, going the given way (+1 up the series, -1
// down) over the span indices there are that way, start included, where a
// test passes that fails up to some distance from start and passes beyond
// it; none where it never passes. Galloping out from start, then halving,
// keeps the trials few where the answer is near, as it mostly is.
template <typename Test>
std::optional<std::size_t> Nearest(std::size_t start, std::size_t span, int way, const Test &passes)
{
    const auto at = [&](std::size_t distance) { return way > 0 ? start + distance : start - distance; };
    std::size_t failed = 0; // distances below this fail
    for (std::size_t step = 1; failed < span; step *= 2) {
        std::size_t high = std::min(span, failed + step) - 1;
        if (passes(at(high))) {
            while (failed < high) {
                const std::size_t middle = failed + (high - failed) / 2;
                if (passes(at(middle))) {
                    high = middle;
                } else {
                    failed = middle + 1;
                }
            }
            return at(high);
        }
        failed = high + 1;
    }
    return std::nullopt;
}

// Every current falls as the resistance rises, so along the series the
// values over the cap come first and those that leave too little current
// last, the holding ones (if any) between: one value's check tells on
// which side of it they lie.
struct ValueChecker {
    const std::vector<double> &values;
    ESeries series = ESeries::E12;
    const DesignSpread &spread;
    CurrentBounds bounds;

    [[nodiscard]] BoundsCheck At(std::size_t index) const
    {
        return CheckBounds(WorstCaseWith(values[index], series, spread), bounds);
    }
    [[nodiscard]] bool WithinCap(std::size_t index) const { return !At(index).over; }
    [[nodiscard]] bool Bright(std::size_t index) const
    {
        const BoundsCheck check = At(index);
        return !check.dark && !check.dim;
    }
};

// The value to use, from the nominal one: that one where it holds, else the
// holding value nearest it, which strays least from the wanted current as
// typed; where none holds, the smallest value within the cap (the one that
// leaves the most current at the lowest supply), or none where every value
// passes the cap.
std::optional<std::size_t> ChosenIndex(const ValueChecker &checker, std::size_t nominal)
{
    const std::size_t count = checker.values.size();
    const auto withinCap = [&checker](std::size_t i) { return checker.WithinCap(i); };
    const BoundsCheck atNominal = checker.At(nominal);
    if (atNominal.Holds()) {
        return nominal;
    }
    if (atNominal.over) {
        return Nearest(nominal, count - nominal, +1, withinCap);
    }
    const std::optional<std::size_t> bright =
        Nearest(nominal, nominal + 1, -1, [&checker](std::size_t i) { return checker.Bright(i); });
    if (!bright) {
        return 0; // even the smallest value leaves too little
    }
    if (!checker.At(*bright).over) {
        return bright;
    }
    return Nearest(*bright, count - *bright, +1, withinCap);
}

StringTrial Try(const StringsQuestion &question, int leds, const std::vector<double> &values)
{
    StringTrial trial;
    trial.spread = StringOf(question.worst.spread, leds);
    trial.dropVolts = question.supplyVolts - leds * question.ledVolts - trial.spread.otherDropVolts;
    // Without a drop at the typed values no resistor sets the current: the
    // LEDs' curve alone would, which real LEDs follow only roughly.
    if (!(trial.dropVolts > 0)) {
        trial.refusal = StringRefusal::NoDrop;
        return trial;
    }
    trial.neededOhms = trial.dropVolts / question.amps;
    const ValueChecker checker{
        values, question.series, trial.spread,
        BoundsFor(question.amps, question.worst.limitAmps, question.worst.lowestShare)};
    const std::optional<std::size_t> chosen = ChosenIndex(checker, NominalIndex(values, trial.neededOhms));
    trial.ohms = chosen ? values[*chosen] : values.back();
    trial.worst = WorstCaseWith(trial.ohms, question.series, trial.spread);
    if (!chosen) {
        trial.refusal = trial.neededOhms > values.back() * (1 + kBinaryNoise) ? StringRefusal::NoPart
                                                                              : StringRefusal::OverLimit;
    } else if (!checker.At(*chosen).Holds()) {
        trial.refusal = StringRefusal::TooDim;
    }
    return trial;
}

// Longer strings take less current at every value: where the typed supply
// leaves no drop, or even the smallest value too little current, no longer
// string can do better.
bool NoLongerStringWorks(const StringTrial &trial)
{
    return trial.refusal == StringRefusal::NoDrop ||
           (trial.refusal == StringRefusal::TooDim && trial.ohms == kLowestStandardOhms);
}

// The string's current and its voltage there as typed: its LEDs at the
// typed voltage at their rated current, the typed supply with its own
// resistance there.
LedString PlannedString(const StringsQuestion &question, const StringTrial &trial, int leds, int count)
{
    DesignSpread typed = trial.spread;
    typed.ledLowVolts = typed.ledHighVolts = leds * question.ledVolts;
    const double amps = SpreadAmpsAt(typed, question.supplyVolts, trial.ohms, true);
    return {leds, count, trial.ohms, amps, trial.worst};
}

// The rating a string holds on; above every rating, more than any.
double RatingOf(const WorstCase &worst, double ambientCelsius)
{
    return RatingWithMargin(worst.highResistorWatts, ambientCelsius)
        .value_or(std::numeric_limits<double>::infinity());
}

// The trials of every length from one LED, as far as one can work;
// trials[n] is the string of n LEDs.
std::vector<StringTrial> TrialsOf(const StringsQuestion &question)
{
    const std::vector<double> values = StandardValues(question.series);
    std::vector<StringTrial> trials(1);
    for (int leds = 1; leds <= question.ledCount; ++leds) {
        trials.push_back(Try(question, leds, values));
        if (NoLongerStringWorks(trials.back())) {
            break;
        }
    }
    return trials;
}

class Lengths {
public:
    Lengths(const StringsQuestion &question, std::vector<StringTrial> trials)
        : question_(question), trials_(std::move(trials))
    {}

    // Past the last length tried, its fault holds as well.
    [[nodiscard]] StringRefusal RefusalOf(int leds) const
    {
        return Tried(leds) ? Trial(leds).refusal : trials_.back().refusal;
    }
    [[nodiscard]] bool Works(int leds) const
    {
        const int remainder = question_.ledCount % leds;
        return RefusalOf(leds) == StringRefusal::None &&
               (remainder == 0 || RefusalOf(remainder) == StringRefusal::None);
    }
    // The rating all the strings of a length's plan hold on.
    [[nodiscard]] double PlanRating(int leds) const
    {
        const int remainder = question_.ledCount % leds;
        const double ambient = question_.worst.ambientCelsius;
        const double full = RatingOf(Trial(leds).worst, ambient);
        return remainder == 0 ? full : std::max(full, RatingOf(Trial(remainder).worst, ambient));
    }
    // Small parts first: a lone short string that needs a larger rating
    // than equal strings a little shorter would make the one part unlike
    // the others, and hotter, for one string fewer.
    [[nodiscard]] int Best() const
    {
        int best = 0;
        double bestRating = std::numeric_limits<double>::infinity();
        for (int leds = std::min(question_.ledCount, static_cast<int>(trials_.size()) - 1); leds >= 1;
             --leds) {
            if (Works(leds) && (best == 0 || PlanRating(leds) < bestRating)) {
                best = leds;
                bestRating = PlanRating(leds);
            }
        }
        return best;
    }
    [[nodiscard]] const StringTrial &Trial(int leds) const { return trials_[static_cast<std::size_t>(leds)]; }

private:
    [[nodiscard]] bool Tried(int leds) const { return static_cast<std::size_t>(leds) < trials_.size(); }

    const StringsQuestion &question_;
    std::vector<StringTrial> trials_;
};

StringRefusal LongerRefusal(const StringsQuestion &question, const Lengths &lengths, int chosen)
{
    if (chosen >= question.ledCount) {
        return StringRefusal::None;
    }
    const int longer = chosen + 1;
    if (lengths.RefusalOf(longer) != StringRefusal::None) {
        return lengths.RefusalOf(longer);
    }
    const int remainder = question.ledCount % longer;
    if (remainder > 0 && lengths.RefusalOf(remainder) != StringRefusal::None) {
        return lengths.RefusalOf(remainder);
    }
    return StringRefusal::LargerRating;
}

void AddTotals(const StringsQuestion &question, StringsPlan &plan)
{
    for (const LedString &string : plan.strings) {
        const double volts = LedVoltsAt(string.leds * question.ledVolts,
                                        InSeries(question.worst.spread.led, string.leds), string.amps);
        plan.totalAmps += string.count * string.amps;
        plan.highestTotalAmps += string.count * string.worst.highAmps;
        plan.ledWatts += string.count * volts * string.amps;
    }
    plan.supplyWatts = question.supplyVolts * plan.totalAmps;
    const double efficiency = plan.ledWatts / plan.supplyWatts;
    plan.efficiency = plan.supplyWatts > 0 && std::isfinite(efficiency) ? efficiency : 0;
}

} // namespace

WorstCaseQuestion OneLedQuestion(const StringsQuestion &question)
{
    WorstCaseQuestion one = question.worst;
    one.typed = WorstCaseQuestion::Typed{question.supplyVolts, question.ledVolts, question.amps};
    return one;
}

bool CanPlan(const StringsQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    return question.ledCount >= 1 && question.ledCount <= kMostLeds && AllFinite(OneLedQuestion(question)) &&
           question.amps > 0 && question.ledVolts > 0 && spread.supplyLowVolts <= spread.supplyHighVolts &&
           spread.ledLowVolts <= spread.ledHighVolts && CurrentsFallWithResistance(spread);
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
    const Lengths lengths(question, TrialsOf(question));
    const int chosen = lengths.Best();
    if (chosen < 1) {
        plan.longerRefused = lengths.RefusalOf(1);
        return plan;
    }
    plan.strings.push_back(
        PlannedString(question, lengths.Trial(chosen), chosen, question.ledCount / chosen));
    if (const int remainder = question.ledCount % chosen; remainder > 0) {
        plan.strings.push_back(PlannedString(question, lengths.Trial(remainder), remainder, 1));
    }
    const double rating = lengths.PlanRating(chosen);
    plan.rating = std::isfinite(rating) ? std::optional<double>(rating) : std::nullopt;
    plan.longerRefused = LongerRefusal(question, lengths, chosen);
    AddTotals(question, plan);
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
    const StringTrial trial = TryString(question, longer);
    if (plan.longerRefused == StringRefusal::LargerRating) {
        const bool own = !plan.rating || RatingOf(trial.worst, question.worst.ambientCelsius) > *plan.rating;
        return own ? longer : question.ledCount % longer;
    }
    return trial.refusal != StringRefusal::None ? longer : question.ledCount % longer;
}

} // namespace ledcalc
