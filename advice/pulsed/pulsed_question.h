// What the user asks about an LED driven in pulses: how it is driven (steady,
// dimmed by PWM, multiplexed over digits or rows, or charlieplexed over
// pins), the brightness wanted, the LED's pulse rating and the parts that
// drive the segments and the common line; around it, the worst case's
// circuit and the series the resistor comes from.
#pragma once

#include "advice/pulsed/drive_parts.h"
#include "advice/standard_parts.h"
#include "advice/worst_case_question.h"

namespace ledcalc {

enum class DriveMode { Steady, Pwm, Multiplexed, Charlieplexed };

// The LED's datasheet ratings for pulses: a peak current at most this often
// for pulses at most this long; beyond that, its steady limit. The figures
// it starts from are a 5 mm indicator LED's.
struct PulseRating {
    double steadyAmps = 0.030;
    double peakAmps = 0.100;
    double dutyShare = 0.1;
    double widthSeconds = 0.1e-3;
    bool operator==(const PulseRating &) const = default;
};

// A pin of the user's own: the most it may carry and its drop there.
struct OwnPin {
    double mostAmps = 0.020;
    double dropVolts = 0.5;
    bool operator==(const OwnPin &) const = default;
};

struct PulsedQuestion {
    WorstCaseQuestion worst; // the supply and LED ranges, the LED's curve, the ambient temperature
    ESeries series = ESeries::E12;
    DriveMode mode = DriveMode::Steady;
    // The current a steady LED would take for the brightness wanted; with
    // PWM, the brightness at full duty, the current while it is on.
    double brightnessAmps = 0;
    double pwmDuty = 0.25;      // PWM: the share of the time on
    double pwmHertz = 490;      // PWM: its frequency
    int digits = 4;             // multiplexed: the digits or rows scanned
    int segments = 8;           // multiplexed: the segments or columns of each, lit at once at most
    int pins = 4;               // charlieplexed
    double digitSeconds = 1e-3; // multiplexed and charlieplexed: how long each digit (or LED) is lit
    PulseRating rating;
    DrivePart segmentPart = DrivePart::AtmegaPin; // the only part, steady or by PWM
    DrivePart commonPart = DrivePart::AtmegaPin;  // multiplexed: each digit's common line
    OwnPin own;
    bool operator==(const PulsedQuestion &) const = default;
};

// The figures of one of the question's parts, a pin of the user's own from
// its typed figures (on the typed supply, at most 5 V).
DrivePartFigures PartFigures(const PulsedQuestion &question, DrivePart part);

// How many LEDs the circuit drives: digits x segments multiplexed,
// N x (N - 1) charlieplexed on N pins, else one.
int LedCount(const PulsedQuestion &question);

// The share of the time each LED is lit: the PWM duty, one digit of the
// scan, one LED of the charlieplexed ones; 1 steady.
double DutyOf(const PulsedQuestion &question);

// An LED's typical series resistance follows its size, for which its rated
// current stands: two-thirds of its steady limit (20 mA for 30 mA) where
// the typed current is less. The curve still passes through the typed
// voltage at the typed current; a voltage the worst case takes as fixed
// stays fixed.
LedCurve PulsedLedCurve(const PulsedQuestion &question);

// The share of its steady limit an LED is rated for.
constexpr double kRatedShareOfLimit = 2.0 / 3.0;

} // namespace ledcalc
