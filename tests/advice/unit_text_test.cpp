// Figures at every magnitude: the unit changes where the rounded number
// reaches 1000, never before and never after, and nothing is printed in
// exponent form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

// Pairs one input with the exact text expected for it. Several tests loop over arrays of these,
// and the comparison is by content because the formatters return std::string.
struct Shown {
    double value;
    const char *text;
};

TEST(UnitText, AmpsTakeThePrefixOfTheRoundedNumber)
{
    // Rounding to three digits comes before the choice of unit. 0.9994 A is 999.4 mA and rounds to
    // 999, so it stays in mA; 0.9995 A is 999.5 mA and rounds to 1000, so it becomes 1 A. Zero has
    // no magnitude to choose by and reads in mA.
    const Shown cases[] = {
        {1.5, "1.5 A"},
        {2.9 / 220, "13.2 mA"},
        {0.9994, "999 mA"},
        {0.9995, "1 A"},
        {0.99999999, "1 A"},
        {1.0, "1 A"},
        {999.4, "999 A"},
        {1234.5, "1230 A"}, // above the largest unit: digits, not an exponent
        {0.0009994, "999 \u00B5A"},
        {0.0009995, "999 \u00B5A"}, // 999.49999... uA as a double
        {0.0009996, "1 mA"},
        {1e-6, "1 \u00B5A"},
        {0.9996e-6, "1 \u00B5A"},
        {5e-8, "50 nA"},
        {1.5e-9, "1.5 nA"},
        {2.5e-12, "0.0025 nA"}, // below the smallest unit
        {0.0, "0 mA"},
        {-0.0132, "-13.2 mA"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(AmpsText(value), text) << value;
    }
}

TEST(UnitText, OhmsTakeThePrefixOfTheRoundedNumber)
{
    // The same rule on the ohms ladder: 999.6 rounds to 1000 and so reads 1 k. Past the top unit
    // the digits simply grow, as in 2500 G. Zero reads in plain ohms, unlike zero amps.
    const Shown cases[] = {
        {4.7, "4.7 \u03A9"},   {220, "220 \u03A9"},      {999.4, "999 \u03A9"}, {999.6, "1 k\u03A9"},
        {4700, "4.7 k\u03A9"}, {999'600, "1 M\u03A9"},   {1e6, "1 M\u03A9"},    {999.7e6, "1 G\u03A9"},
        {0.5, "0.5 \u03A9"},   {2.5e12, "2500 G\u03A9"}, {0.0, "0 \u03A9"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(OhmsText(value), text) << value;
    }
}

TEST(UnitText, RangesTakeTheUnitAndDecimalsOfTheirHighEnd)
{
    // The first 12 characters are exactly the two ends and the unit, so the tolerance suffix is
    // left out of this comparison.
    EXPECT_EQ(CurrentRangeText({2.9 / 220 / 1.01, 2.9 / 220 / 0.99}, ESeries::E96).substr(0, 12),
              "13.1-13.3 mA");
    // The high end rounds to 1.00 A, which sets both the unit and two decimals; the low end
    // follows as 0.82 rather than 818 mA.
    EXPECT_EQ(CurrentRangeText({0.818, 0.9996}, ESeries::E12), "0.82-1.00 A (\u00B110 %)");
    EXPECT_EQ(CurrentRangeText({4.95e-8, 5.05e-8}, ESeries::E96), "49.5-50.5 nA (\u00B11 %)");
    // Ends a thousandfold apart each take their own unit.
    EXPECT_EQ(CurrentRangeText({1e-7, 0.02}, ESeries::E12), "100 nA to 20 mA (\u00B110 %)");
    EXPECT_EQ(UnitRangeText(0, 0.0174, kAmpsLadder), "0.0-17.4 mA");
    EXPECT_EQ(UnitRangeText(0.017, 0.0208, kAmpsLadder), "17.0-20.8 mA");
    // At three digits 176 leaves no decimals, so 8.82 mA is written as 9.
    EXPECT_EQ(UnitRangeText(0.00882, 0.176, kAmpsLadder), "9-176 mA");
    EXPECT_EQ(UnitRangeText(1.2e3, 2.5e12, kOhmsLadder), "1.2 k\u03A9 to 2500 G\u03A9");
    EXPECT_EQ(CurrentRangeText({0.0009, 0.0009995}, ESeries::E12), "900-999 \u00B5A (\u00B110 %)");
}

// One line keeps one unit: a current beside a range takes the range's.
TEST(UnitText, AValueBesideARangeTakesItsUnit)
{
    EXPECT_EQ(UnitTextLike(0.000909, 0.00101, kAmpsLadder), "0.909 mA");
    EXPECT_EQ(UnitTextLike(0.0132, 0.0146, kAmpsLadder), "13.2 mA");
    EXPECT_EQ(UnitTextLike(0.0009, 0.0009, kAmpsLadder), "900 \u00B5A");
}

TEST(UnitText, NeverAnExponentNanOrInf)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AmpsText(std::nan("")), "-");
    EXPECT_EQ(OhmsText(kInfinity), "-");
    // One end that is not finite turns the whole range into a dash, even though the other end
    // could be written.
    EXPECT_EQ(UnitRangeText(0.001, kInfinity, kAmpsLadder), "-");
    // A low end far above the high end (a resistance next to nothing) is
    // written in its own unit, not scaled past the largest double.
    const std::string inverted = UnitRangeText(std::numeric_limits<double>::max(), 2e-18, kAmpsLadder);
    EXPECT_EQ(inverted.find("inf"), std::string::npos) << inverted;
    EXPECT_NE(inverted.find(" A to "), std::string::npos) << inverted;
    // WattsText has no prefixes, so small values need leading zeros and large ones are padded
    // after the third digit.
    EXPECT_EQ(WattsText(1.23e-5), "0.0000123 W");
    EXPECT_EQ(WattsText(12345), "12300 W");
    // Every 0.07 % from 0.1 pA or pohm to 10 TA or Tohm.
    constexpr int kSteps = 85555;
    for (int step = 0; step < kSteps; ++step) {
        // 1.0007 to the power 85555 is about 1e26, which carries the sweep from 1e-13 to about
        // 1e13.
        const double value = 1e-13 * std::pow(1.0007, step);
        for (const std::string &text : {AmpsText(value), OhmsText(value), WattsText(value)}) {
            // The only e, E or n allowed is the n of nA. For "1.5 nA" both searches give 4, and
            // for "1.5 A" both give npos; an exponent or a nan makes them differ.
            ASSERT_EQ(text.find_first_of("eEn"), text.find("nA")) << value << " " << text;
            ASSERT_EQ(text.find("inf"), std::string::npos) << text;
        }
    }
}

TEST(UnitText, ShownNumberLiesFromOneToUnderAThousandWithinTheLadder)
{
    // Every 0.01 % from 1 nA to 982 A, and the doubles around each decade's
    // rounding edge.
    std::vector<double> values;
    constexpr int kSteps = 276100; // 1.0001^276100 is about 1e12: to 982 A
    // The extra 33 places are for three values at each of the 11 exponents below.
    values.reserve(kSteps + 33);
    for (int step = 0; step < kSteps; ++step) {
        values.push_back(1e-9 * std::pow(1.0001, step));
    }
    for (int exponent = -8; exponent <= 2; ++exponent) {
        const double edge = 0.9995 * std::pow(10.0, exponent);
        values.push_back(std::nextafter(edge, 0.0));
        values.push_back(edge);
        values.push_back(std::nextafter(edge, 1.0));
    }
    for (const double value : values) {
        const std::string text = AmpsText(value);
        double shown = 0;
        // Parsing stops at the space between number and unit. A failed parse leaves shown at 0,
        // which the lower bound then rejects.
        std::from_chars(text.data(), text.data() + text.find(' '), shown);
        ASSERT_GE(shown, 1) << value << " " << text;
        ASSERT_LT(shown, 1000) << value << " " << text;
    }
}

TEST(UnitText, SignificantTextRoundsToThreeDigits)
{
    // Without a unit to move to, 999.5 becomes 1000. Rounding happens once: 13.249 gives 13.2, not
    // 13.3 by way of 13.25. Negative zero loses its sign.
    const Shown cases[] = {
        {13.249, "13.2"}, {0.03815, "0.0382"}, {1.5, "1.5"}, {220, "220"}, {999.5, "1000"}, {-0.0, "0"},
    };
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(SignificantText(value), text) << value;
    }
}

TEST(UnitText, EveryUnitAndRangeInItsOwnForm)
{
    // The formatters take different arguments, so each row stores the finished text instead of an
    // input. Percentages are given as fractions (0.424 is 42 %), and days are hours over 24: 250 h
    // is 10.4 days.
    const struct {
        const char *form;
        std::string text;
        std::string expected;
    } cases[] = {
        {"typed volts keep their digits", TypedVoltsText(14.4), "14.4 V"},
        {"a typed range keeps both ends even where they are one", TypedVoltsRangeText(5, 5), "5-5 V"},
        {"a typed range", TypedVoltsRangeText(11, 14.4), "11-14.4 V"},
        {"a typed range of one value is that value", TypedVoltsOrRangeText(5, 5), "5 V"},
        {"a typed range of two", TypedVoltsOrRangeText(4.75, 5.25), "4.75-5.25 V"},
        {"a computed range to three digits", VoltsRangeText(8.4000001, 10.2), "8.4-10.2 V"},
        {"a colour's range with one decimal", OneDecimalVoltsRangeText(2.0, 2.4), "2.0-2.4 V"},
        {"a part with its series", PartText(470, ESeries::E12), "470 \u03A9 (E12)"},
        {"watts in watts", WattsText(0.0382), "0.0382 W"},
        {"watts in the unit that suits them", ScaledWattsText(0.0601), "60.1 mW"},
        {"a whole percentage", PercentText(0.424), "42 %"},
        {"a percentage to three digits", SignificantPercentText(0.3333), "33.3 %"},
        {"a temperature as typed", CelsiusText(112.5), "112.5 \u00B0C"},
        {"hours", HoursText(38.24), "38.2 h"},
        {"hours with days from two days", HoursText(250), "250 h (10.4 days)"},
        {"a capacity whole from 100 mAh", MilliampHoursText(2425.4), "2425 mAh"},
        {"a small capacity to three digits", MilliampHoursText(60.54), "60.5 mAh"},
    };
    for (const auto &c : cases) {
        // The form names the failing row, since the input is no longer at hand here.
        EXPECT_EQ(c.text, c.expected) << c.form;
    }
}

} // namespace
} // namespace ledcalc
