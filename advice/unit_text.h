// Every figure with its unit, and every range of them, in one place: three
// significant digits, written with "." and never in exponent form, with
// the prefix that puts the number shown between 1 and 1000 ("999 mA", then
// "1 A"); a value the user typed in the digits it was typed with; a part's
// value with its series.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "advice/standard_parts.h"

namespace ledcalc {

// A quantity's units from the smallest up, each a thousand times the one
// before; base is the place of the unit without a prefix, zeroAt the unit a
// zero is shown in.
struct UnitLadder {
    std::span<const std::string_view> units;
    int base = 0;
    int zeroAt = 0;
};

extern const UnitLadder kAmpsLadder;  // nA, µA, mA, A; zero in mA
extern const UnitLadder kOhmsLadder;  // Ω, kΩ, MΩ, GΩ
extern const UnitLadder kWattsLadder; // µW, mW, W

// A value to three significant digits, without trailing zeros or exponent:
// "13.2", "0.0382", "1230".
std::string SignificantText(double value);

// "3.45 V": three significant digits.
std::string VoltsText(double volts);

// "14.4 V": a voltage as it was typed (or a constant as it is written).
std::string TypedVoltsText(double volts);

// "11-14.4 V": a range as it was typed, both ends even where they are one.
std::string TypedVoltsRangeText(double lowVolts, double highVolts);

// "11-14.4 V", or "5 V" where both ends are one.
std::string TypedVoltsOrRangeText(double lowVolts, double highVolts);

// "8.4-10.2 V", or "8.4 V" where both ends are one: a range computed from
// typed ones, each end to three significant digits.
std::string VoltsRangeText(double lowVolts, double highVolts);

// "1.8-2.2 V": both ends with one decimal, as the table of LED colours
// gives them.
std::string OneDecimalVoltsRangeText(double lowVolts, double highVolts);

// "4.7 Ω", "220 Ω", "4.7 kΩ", "1 MΩ", "1 GΩ": three significant digits at
// most, in the unit that shows them from 1 to under 1000.
std::string OhmsText(double ohms);

// "470 Ω (E12)": a standard part's value with the series it is of.
std::string PartText(double ohms, ESeries series);

// "13.2 mA", "1.5 A", "50 µA", "2 nA", likewise.
std::string AmpsText(double amps);

// "0.0382 W": in watts whatever the size.
std::string WattsText(double watts);

// "60.1 mW", "1.2 W": in the unit that suits it.
std::string ScaledWattsText(double watts);

// "42 %": a fraction as a whole percentage.
std::string PercentText(double fraction);

// "33.3 %": a fraction as a percentage to three significant digits.
std::string SignificantPercentText(double fraction);

// "25 °C", as typed.
std::string CelsiusText(double celsius);

// "38.2 h", and in days too where that is easier to grasp: "250 h (10.4
// days)".
std::string HoursText(double hours);

// "2425 mAh" as the capacity box shows it, whole from 100 mAh; "60.5 mAh".
std::string MilliampHoursText(double milliampHours);

// A value as it was entered, "2.1", "0.015": the shortest digits that give
// the value back; "-" for a value that is not a number or infinite.
std::string InputText(double value);

// "13.2 mA", "4.7 kΩ"; "-" for a value that is not a number or infinite.
std::string UnitText(double value, const UnitLadder &ladder);

// "14.6-14.9 mA", "17.0-20.8 mA": both ends in the unit that suits the high
// end, with as many decimals as the high end's three digits have.
std::string UnitRangeText(double low, double high, const UnitLadder &ladder);

// A value in the unit that suits another beside it, so that one line keeps
// one unit: 909 µA beside 0.83-1.01 mA is "0.909 mA".
std::string UnitTextLike(double value, double like, const UnitLadder &ladder);

// The same range's two numbers and its unit, apart: {"17.0", "20.8", "mA"}.
struct RangeTexts {
    std::string low;
    std::string high;
    std::string unit;
};
RangeTexts UnitRangeParts(double low, double high, const UnitLadder &ladder);

} // namespace ledcalc
