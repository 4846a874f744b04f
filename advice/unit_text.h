// Figures in the unit that suits them: three significant digits, written
// with "." and never in exponent form, with the prefix that puts the number
// shown between 1 and 1000 ("999 mA", then "1 A").
#pragma once

#include <span>
#include <string>
#include <string_view>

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
