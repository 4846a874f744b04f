// The number text helpers: reading typed numbers and writing results.
#include "calc/number_text.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace ledcalc {
namespace {

// Feeds literal values to the helpers that read typed text into a double, narrow a double to a
// float and write numbers back as text. Results are compared without a tolerance, so a value one
// rounding step off or one extra digit fails. The tests share no changing state and need no order.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char *name;
    std::string text;
    double expected;
};

TEST(ReadNumber, ReadsTheNumberAtTheStartOfAText)
{
    // Blanks, tabs and line feeds drop out even between digits, but a carriage return ends the
    // number. An exponent mark counts only with digits after it. Mantissa and exponent must be
    // weighed together: 1 with 400 zeros overflows a double by itself, yet with e-390 it is 1e10,
    // and 0.0001e310 is a finite 1e306.
    const ReadCase cases[] = {
        {"whole number", "12", 12},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"second point ends the number", "1.2.3", 1.2},
        {"double point ends the number", "1..2", 1},
        {"letters end the number", "12abc", 12},
        {"minus sign", "-1", -1},
        {"plus sign", "+5", 5},
        {"empty text", "", 0},
        {"lone point", ".", 0},
        {"lone sign", "-", 0},
        {"no digits at the start", "abc5", 0},
        {"comma is no decimal point", "1,5", 1},
        {"blanks, tabs, line feeds skipped anywhere", " 1 2\t.\n5 ", 12.5},
        {"exponent", "5e3", 5000},
        {"exponent letter D", "1D2", 100},
        {"signed exponent in capitals", "2.5E-1", 0.25},
        {"exponent mark without digits", "7e", 7},
        {"exponent sign without digits", "7e+x", 7},
        {"carriage return ends the number", "1\r2", 1},
        {"correctly rounded", "0.1", 0.1},
        {"many digits correctly rounded", "0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"overflow gives infinity", "1e400", kInf},
        {"negative overflow", "-1e400", -kInf},
        {"forty nines fit a double", std::string(40, '9'), 1e40},
        {"huge exponent", "1e99999999999999999999999", kInf},
        {"digits beyond the range", std::string(400, '9'), kInf},
        {"underflow gives zero", "1e-400", 0},
        {"small fraction with big exponent", "0.0001e310", 1e306},
        {"big mantissa with negative exponent", "1" + std::string(400, '0') + "e-390", 1e10},
        {"zero with huge exponent", "0e99999999999999", 0},
    };
    for (const ReadCase &c : cases) {
        EXPECT_EQ(ReadNumber(c.text), c.expected) << c.name;
    }
}

TEST(ReadNumber, NegativeZeroReadsAsZero)
{
    EXPECT_EQ(ReadNumber("-0"), 0.0);
}

struct SingleCase {
    const char *name;
    // The F literals are already rounded to the nearest float, so 2.1F holds about 2.0999999 and
    // the writer must find 2.1 again.
    float value;
    const char *expected;
};

TEST(SingleText, WritesAtMostSevenSignificantDigits)
{
    // The shortest digits that read back as the same float win, up to seven: the smallest
    // subnormal, about 1.4E-45, needs just 1E-45. Where seven are too few the text is rounded, as
    // with 12345678.
    const SingleCase cases[] = {
        {"typed decimal comes back as typed", 2.1F, "2.1"},
        {"small decimal", 0.0435F, "0.0435"},
        {"whole number", 193.0F, "193"},
        {"zero", 0.0F, "0"},
        {"negative zero", -0.0F, "0"},
        {"negative value", -0.01F, "-0.01"},
        {"seven digits stay plain", 1234567.0F, "1234567"},
        {"eight digits take an exponent", 12345678.0F, "1.234568E+07"},
        {"rounding carries into a new digit", 9999999.0F, "9999999"},
        {"rounded away beyond seven digits", 1.0000001F, "1"},
        {"ten thousandths stay plain", 0.0001F, "0.0001"},
        {"smaller takes an exponent", 0.00001F, "1E-05"},
        {"largest single", FLT_MAX, "3.402823E+38"},
        {"smallest subnormal reads back from one digit", std::numeric_limits<float>::denorm_min(), "1E-45"},
        {"shortest text beats 7-digit rounding", 9.90358e27F, "9.90358E+27"},
        {"million", 1e6F, "1000000"},
    };
    for (const SingleCase &c : cases) {
        EXPECT_EQ(SingleText(c.value), c.expected) << c.name;
    }
}

TEST(DoubleText, WritesAtMostFifteenSignificantDigits)
{
    EXPECT_EQ(DoubleText(5 - 2.1), "2.9");
    EXPECT_EQ(DoubleText(0.1 + 0.2), "0.3");
    EXPECT_EQ(DoubleText(123456789012345.0), "123456789012345");
    // Plain digits end at 15 places before the point; 1e15 would need 16.
    EXPECT_EQ(DoubleText(1e15), "1E+15");
    EXPECT_EQ(DoubleText(-1.0), "-1");
    EXPECT_EQ(DoubleText(12 - 1.8), "10.2");
    EXPECT_EQ(DoubleText(1e-300), "1E-300");
}

TEST(WholeText, RoundsHalvesAwayFromZero)
{
    // Ties move away from zero: 2.5 gives 3, where rounding to even would give 2. FLT_MAX has 39
    // digits, far beyond a 64-bit integer.
    const SingleCase cases[] = {
        {"fraction below a half", 193.33334F, "193"},
        {"half rounds up", 192.5F, "193"},
        {"even half rounds up too", 2.5F, "3"},
        {"negative half rounds down", -2.5F, "-3"},
        {"small negative rounds to plain zero", -0.4F, "0"},
        {"half of one", 0.5F, "1"},
        {"largest single in plain digits", FLT_MAX, "340282346638528859811704183484516925440"},
    };
    for (const SingleCase &c : cases) {
        EXPECT_EQ(WholeText(c.value), c.expected) << c.name;
    }
}

TEST(ToSingle, NarrowsToTheNearestSingleOrInfinity)
{
    EXPECT_EQ(ToSingle(0.02), 0.02F);
    EXPECT_EQ(ToSingle(0x1.fffffefffffffp127), FLT_MAX) << "rounds down to the largest single";
    // Exactly halfway between FLT_MAX and 2^128, so the tie goes to even, which is past the range.
    // The value checked just before is one double step lower.
    EXPECT_EQ(ToSingle(0x1.ffffffp127), std::numeric_limits<float>::infinity()) << "rounds past it";
    EXPECT_EQ(ToSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(1e-50), 0.0F);
    EXPECT_TRUE(std::isnan(ToSingle(std::nan(""))));
}

} // namespace
} // namespace ledcalc
