// The question's counts and duty, and its parts' figures.
#include "advice/pulsed/pulsed_question.h"

#include <algorithm>

namespace ledcalc {

namespace {

// A pin of the user's own works from the typed supply, up to a 5 V chip's.
constexpr double kMostOwnLogicVolts = 5;

} // namespace

DrivePartFigures PartFigures(const PulsedQuestion &question, DrivePart part)
{
    if (part != DrivePart::OwnPin) {
        return FiguresOf(part);
    }
    const double supply = question.worst.TypedOrZeros().supplyVolts;
    return OwnPinFigures(question.own.mostAmps, question.own.dropVolts,
                         std::clamp(supply, 0.0, kMostOwnLogicVolts));
}

int LedCount(const PulsedQuestion &question)
{
    switch (question.mode) {
    case DriveMode::Multiplexed:
        return question.digits * question.segments;
    case DriveMode::Charlieplexed:
        return question.pins * (question.pins - 1);
    case DriveMode::Steady:
    case DriveMode::Pwm:
        break;
    }
    return 1;
}

double DutyOf(const PulsedQuestion &question)
{
    switch (question.mode) {
    case DriveMode::Pwm:
        return question.pwmDuty;
    case DriveMode::Multiplexed:
        return 1.0 / question.digits;
    case DriveMode::Charlieplexed:
        return 1.0 / LedCount(question);
    case DriveMode::Steady:
        break;
    }
    return 1;
}

LedCurve PulsedLedCurve(const PulsedQuestion &question)
{
    const LedCurve &curve = question.worst.spread.led;
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const double sizeAmps = kRatedShareOfLimit * question.rating.steadyAmps;
    const bool typical = curve == TypicalCurve(typed.ledVolts, typed.amps);
    if (!typical || !(curve.ratedAmps > 0) || !(sizeAmps > curve.ratedAmps)) {
        return curve;
    }
    LedCurve sized = curve;
    sized.seriesOhms = FiguresOf(FamilyOf(typed.ledVolts)).seriesVolts / sizeAmps;
    return sized;
}

} // namespace ledcalc
