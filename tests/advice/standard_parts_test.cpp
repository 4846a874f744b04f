// Standard parts: the neighbours in the series, the tolerance range, the
// rating with its margin, the colour bands, the power figures and the words
// the panel shows.
#include "advice/standard_parts.h"
#include "advice/worst_case.h"

#include <gtest/gtest.h>

#include "advice/circuit_power.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

struct NeighbourCase {
    const char *name = nullptr;
    ESeries series = ESeries::E12;
    double drop = 0;
    double current = 0;
    std::optional<double> atOrAbove;
    std::optional<double> below;
};

TEST(AdviseParts, PicksTheStandardValuesAroundTheResistance)
{
    const NeighbourCase cases[] = {
        {"193 ohms in E12", ESeries::E12, 2.9, 0.015, 220, 180},
        {"193 ohms in E24", ESeries::E24, 2.9, 0.015, 200, 180},
        {"exact standard value recommends itself", ESeries::E12, 2.2, 0.01, 220, 180},
        {"just under a decade", ESeries::E12, 9.9, 1, 10, 8.2},
        {"a decade exactly", ESeries::E12, 10, 1, 10, 8.2},
        {"just over a decade", ESeries::E12, 10.1, 1, 12, 10},
        {"between 82 and 91 in E24", ESeries::E24, 8.5, 0.1, 91, 82},
        {"between 82 and 100 in E12", ESeries::E12, 8.5, 0.1, 100, 82},
        {"1 ohm: the lowest, nothing below", ESeries::E12, 1, 1, 1, std::nullopt},
        {"under 1 ohm: 1 ohm, nothing below", ESeries::E24, 0.5, 1, 1, std::nullopt},
        {"10 megohms: the highest", ESeries::E12, 10, 1e-6, 10e6, 8.2e6},
        {"over 10 megohms: nothing at or above", ESeries::E24, 20, 1e-6, std::nullopt, 10e6},
        {"193.3 ohms in E96", ESeries::E96, 2.9, 0.015, 196, 191},
        {"193.3 ohms in E48", ESeries::E48, 2.9, 0.015, 196, 187},
        {"just over 976 in E96: the next decade", ESeries::E96, 9.8, 0.01, 1000, 976},
        {"just over 953 in E48: the next decade", ESeries::E48, 9.6, 0.01, 1000, 953},
        {"1.00 ohm in E96: the lowest", ESeries::E96, 1, 1, 1, std::nullopt},
        {"between 9.76 M and 10 M in E96", ESeries::E96, 9.8, 1e-6, 10e6, 9.76e6},
        {"over 10 megohms in E48: nothing at or above", ESeries::E48, 11, 1e-6, std::nullopt, 10e6},
    };
    for (const NeighbourCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PartAdvice advice = AdviseParts(c.drop, c.current, c.series);
        ASSERT_EQ(advice.atOrAbove.has_value(), c.atOrAbove.has_value());
        ASSERT_EQ(advice.below.has_value(), c.below.has_value());
        if (c.atOrAbove && advice.atOrAbove) {
            EXPECT_DOUBLE_EQ(advice.atOrAbove->ohms, *c.atOrAbove);
            EXPECT_LE(advice.atOrAbove->amps, c.current * (1 + 1e-9))
                << "the current stays at or below the target";
        }
        if (c.below && advice.below) {
            EXPECT_DOUBLE_EQ(advice.below->ohms, *c.below);
        }
    }
}

// Every value of the three-digit series, as IEC 60063 prints them, is
// recommended for its own resistance in every decade, with its predecessor
// below it.
TEST(AdviseParts, KnowsEveryValueOfE48AndE96)
{
    const std::vector<int> e48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                               178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                               316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                               562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
    const std::vector<int> e96{
        100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
        162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
        261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
        422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
        681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
    const struct {
        ESeries series;
        const std::vector<int> &values;
    } tables[] = {{ESeries::E48, e48}, {ESeries::E96, e96}};
    for (const auto &table : tables) {
        SCOPED_TRACE(SeriesName(table.series));
        const std::vector<int> digits(SeriesDigits(table.series).begin(), SeriesDigits(table.series).end());
        ASSERT_EQ(digits, table.values);
        for (const double decade : {0.01, 1.0, 1e4}) {
            for (std::size_t i = 0; i < table.values.size(); ++i) {
                const double ohms = table.values[i] * decade;
                // A current of 1 mA through the value itself: drop = ohms x 1 mA.
                const PartAdvice advice = AdviseParts(ohms * 1e-3, 1e-3, table.series);
                ASSERT_TRUE(advice.atOrAbove.has_value()) << ohms;
                EXPECT_NEAR(advice.atOrAbove->ohms, ohms, ohms * 1e-12);
                if (i > 0) {
                    ASSERT_TRUE(advice.below.has_value()) << ohms;
                    EXPECT_NEAR(advice.below->ohms, table.values[i - 1] * decade, ohms * 1e-12);
                }
            }
        }
    }
}

TEST(AdviseParts, GivesTheCurrentOverThePartsTolerance)
{
    const struct {
        ESeries series;
        const char *range;
    } cases[] = {
        {ESeries::E96, "14.6-14.9 mA (\u00B11 %)"},  // 196 ohms
        {ESeries::E48, "14.5-15.1 mA (\u00B12 %)"},  // 196 ohms
        {ESeries::E24, "13.8-15.3 mA (\u00B15 %)"},  // 200 ohms
        {ESeries::E12, "12.0-14.6 mA (\u00B110 %)"}, // 220 ohms
    };
    for (const auto &c : cases) {
        const PartAdvice advice = AdviseParts(2.9, 0.015, c.series);
        ASSERT_TRUE(advice.currentRange.has_value());
        EXPECT_EQ(CurrentRangeText(*advice.currentRange, c.series), c.range);
    }
    const CurrentRange range = CurrentOverTolerance(2.9, 196, ESeries::E96);
    EXPECT_DOUBLE_EQ(range.lowAmps, 2.9 / (196 * 1.01));
    EXPECT_DOUBLE_EQ(range.highAmps, 2.9 / (196 * 0.99));
    EXPECT_EQ(CurrentRangeText(CurrentOverTolerance(12, 4.7, ESeries::E12), ESeries::E12),
              "2.32-2.84 A (\u00B110 %)");
}

TEST(PowerWith, SplitsThePowerBetweenResistorAndLed)
{
    const PartAdvice advice = AdviseParts(2.9, 0.015, ESeries::E96);
    ASSERT_TRUE(advice.atOrAbove.has_value());
    const CircuitPower power = PowerWith(*advice.atOrAbove, 2.1, 5);
    const double amps = 2.9 / 196;
    EXPECT_DOUBLE_EQ(power.resistorWatts, 2.9 * amps);
    EXPECT_DOUBLE_EQ(power.ledWatts, 2.1 * amps);
    EXPECT_DOUBLE_EQ(power.totalWatts, 5 * amps);
    ASSERT_TRUE(power.efficiency.has_value());
    EXPECT_EQ(PercentText(*power.efficiency), "42 %");
    EXPECT_FALSE(PowerWith(StandardPart{100, 0, 0}, 2, 5).efficiency.has_value()) << "no current, no ratio";
}

TEST(AdviseParts, GivesCurrentAndDissipationOfEachPart)
{
    const PartAdvice advice = AdviseParts(2.9, 0.015, ESeries::E12);
    ASSERT_TRUE(advice.atOrAbove.has_value());
    ASSERT_TRUE(advice.below.has_value());
    EXPECT_DOUBLE_EQ(advice.atOrAbove->amps, 2.9 / 220);
    EXPECT_DOUBLE_EQ(advice.atOrAbove->watts, 2.9 * 2.9 / 220);
    EXPECT_DOUBLE_EQ(advice.below->amps, 2.9 / 180);
    EXPECT_EQ(advice.rating, 0.125);
    EXPECT_EQ(advice.headroom, Headroom::Enough);
}

TEST(AdviseParts, SaysSoWhenTheResistanceIsOutsideTheSeries)
{
    EXPECT_TRUE(AdviseParts(0.5, 1, ESeries::E12).belowRange);
    EXPECT_FALSE(AdviseParts(1, 1, ESeries::E12).belowRange);
    EXPECT_TRUE(AdviseParts(20, 1e-6, ESeries::E12).aboveRange);
    EXPECT_FALSE(AdviseParts(10, 1e-6, ESeries::E12).aboveRange);
}

TEST(AdviseParts, NoPartsWithoutAPositiveResistance)
{
    const struct {
        const char *name = nullptr;
        std::optional<double> drop;
        Headroom headroom = Headroom::Unknown;
    } cases[] = {
        {"no drop computed yet", std::nullopt, Headroom::Unknown},
        {"LED voltage equals the source", 0.0, Headroom::None},
        {"LED voltage above the source", -1.0, Headroom::None},
    };
    for (const auto &c : cases) {
        const PartAdvice advice = AdviseParts(c.drop, 0.02, ESeries::E12);
        EXPECT_FALSE(advice.atOrAbove.has_value()) << c.name;
        EXPECT_FALSE(advice.below.has_value()) << c.name;
        EXPECT_FALSE(advice.rating.has_value()) << c.name;
        EXPECT_EQ(advice.headroom, c.headroom) << c.name;
    }
    EXPECT_EQ(AdviseParts(0.5, 0.02, ESeries::E12).headroom, Headroom::Little);
    EXPECT_EQ(AdviseParts(1.0, 0.02, ESeries::E12).headroom, Headroom::Enough);
}

TEST(RatingWithMargin, TakesTheSmallestRatingAtLeastTwiceTheDissipation)
{
    const struct {
        double watts = 0;
        std::optional<double> rating;
    } cases[] = {
        {0.01, 0.125}, {0.0625, 0.125}, {0.0626, 0.25}, {0.125, 0.25}, {0.25, 0.5},          {0.5, 1},
        {1, 2},        {1.5, 3},        {2.5, 5},       {5, 10},       {5.01, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RatingWithMargin(c.watts), c.rating) << c.watts << " W";
    }
}

TEST(ColourBands, TwoDigitsMultiplierAndTolerance)
{
    using Bands = std::vector<std::string>;
    EXPECT_EQ(ColourBands(220, ESeries::E12), (Bands{"red", "red", "brown", "silver"}));
    EXPECT_EQ(ColourBands(200, ESeries::E24), (Bands{"red", "black", "brown", "gold"}));
    EXPECT_EQ(ColourBands(4.7, ESeries::E12), (Bands{"yellow", "violet", "gold", "silver"}));
    EXPECT_EQ(ColourBands(10, ESeries::E12), (Bands{"brown", "black", "black", "silver"}));
    EXPECT_EQ(ColourBands(1, ESeries::E24), (Bands{"brown", "black", "gold", "gold"}));
    EXPECT_EQ(ColourBands(68000, ESeries::E12), (Bands{"blue", "grey", "orange", "silver"}));
    EXPECT_EQ(ColourBands(10e6, ESeries::E24), (Bands{"brown", "black", "blue", "gold"}));
    EXPECT_EQ(BandsText(ColourBands(910, ESeries::E24)), "white, brown, brown, gold");
}

TEST(ColourBands, ThreeDigitsMultiplierAndToleranceForE48AndE96)
{
    using Bands = std::vector<std::string>;
    EXPECT_EQ(ColourBands(196, ESeries::E96), (Bands{"brown", "white", "blue", "black", "brown"}));
    EXPECT_EQ(ColourBands(4.75, ESeries::E96), (Bands{"yellow", "violet", "green", "silver", "brown"}));
    EXPECT_EQ(ColourBands(1, ESeries::E96), (Bands{"brown", "black", "black", "silver", "brown"}));
    EXPECT_EQ(ColourBands(22.1, ESeries::E96), (Bands{"red", "red", "brown", "gold", "brown"}));
    EXPECT_EQ(ColourBands(1000, ESeries::E48), (Bands{"brown", "black", "black", "brown", "red"}));
    EXPECT_EQ(ColourBands(1.54e6, ESeries::E48), (Bands{"brown", "green", "yellow", "yellow", "red"}));
    EXPECT_EQ(ColourBands(9.76e6, ESeries::E96), (Bands{"white", "violet", "blue", "yellow", "brown"}));
    EXPECT_EQ(ColourBands(10e6, ESeries::E96), (Bands{"brown", "black", "black", "green", "brown"}));
}

TEST(SeriesDigits, AreTheLiteralTables)
{
    const std::vector<int> e12(SeriesDigits(ESeries::E12).begin(), SeriesDigits(ESeries::E12).end());
    EXPECT_EQ(e12, (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
    EXPECT_EQ(SeriesDigits(ESeries::E24).size(), 24U);
    EXPECT_EQ(SeriesDigits(ESeries::E24)[11], 30);
    EXPECT_EQ(SeriesDigits(ESeries::E24)[23], 91);
}

TEST(PartsText, WritesValuesAsAHobbyistReadsThem)
{
    EXPECT_EQ(OhmsText(4.7), "4.7 \u03A9");
    EXPECT_EQ(OhmsText(220), "220 \u03A9");
    EXPECT_EQ(OhmsText(4700), "4.7 k\u03A9");
    EXPECT_EQ(OhmsText(1e6), "1 M\u03A9");
    EXPECT_EQ(AmpsText(2.9 / 220), "13.2 mA");
    EXPECT_EQ(AmpsText(1.5), "1.5 A");
    EXPECT_EQ(WattsText(2.9 * 2.9 / 220), "0.0382 W");
    // Every rating in the tables, as text: a fraction below a watt.
    const std::vector<std::string> ratings{"1/8 W", "1/4 W", "1/2 W", "1 W", "2 W", "3 W", "5 W", "10 W"};
    for (std::size_t i = 0; i < kPowerRatings.size(); ++i) {
        EXPECT_EQ(RatingText(kPowerRatings.at(i)), ratings.at(i));
    }
    const std::vector<std::string> chips{"1/16 W", "1/10 W", "1/8 W", "1/4 W", "1/2 W", "3/4 W", "1 W"};
    for (std::size_t i = 0; i < kChipSizes.size(); ++i) {
        EXPECT_EQ(RatingText(kChipSizes.at(i).ratedWatts), chips.at(i)) << kChipSizes.at(i).name;
    }
    EXPECT_EQ(OneDecimalVoltsRangeText(2.0, 2.4), "2.0-2.4 V");
}

TEST(PartsText, SummaryListsInputsResultsAndThePart)
{
    ResultsSummaryInput input{"5",         "2.1",    "0.015",      "2.9",
                              "193",       "0.0435", ESeries::E12, AdviseParts(2.9, 0.015, ESeries::E12),
                              std::nullopt};
    EXPECT_EQ(ResultsSummary(input), "LED series resistor\n"
                                     "Source voltage: 5 V\n"
                                     "LED voltage: 2.1 V\n"
                                     "LED current: 0.015 A\n"
                                     "Voltage drop: 2.9 V\n"
                                     "Resistance: 193 \u03A9\n"
                                     "Resistor wattage: 0.0435 W\n"
                                     "Standard part (E12, \u00B110 %): 220 \u03A9, giving 13.2 mA\n"
                                     "Current over tolerance: 12.0-14.6 mA (\u00B110 %)\n"
                                     "Next below: 180 \u03A9, giving 16.1 mA\n"
                                     "Colours: red, red, brown, silver\n"
                                     "SMD code: 221\n"
                                     "Power rating: 1/8 W leaded (2x margin, at the typed 5 V)\n");
    input.series = ESeries::E96;
    input.advice = AdviseParts(2.9, 0.015, ESeries::E96);
    ASSERT_TRUE(input.advice.atOrAbove.has_value());
    input.power = PowerWith(*input.advice.atOrAbove, 2.1, 5);
    EXPECT_EQ(ResultsSummary(input).substr(ResultsSummary(input).find("Standard part")),
              "Standard part (E96, \u00B11 %): 196 \u03A9, giving 14.8 mA\n"
              "Current over tolerance: 14.6-14.9 mA (\u00B11 %)\n"
              "Next below: 191 \u03A9, giving 15.2 mA\n"
              "Colours: brown, white, blue, black, brown\n"
              "SMD code: 1960, EIA-96: 29A\n"
              "Power rating: 1/8 W leaded (2x margin, at the typed 5 V)\n"
              "Power: resistor 0.0429 W, LED 0.0311 W, total 0.074 W\n"
              "Efficiency: 42 %\n");
    input.advice = AdviseParts(-1, 0.01, ESeries::E12);
    EXPECT_NE(ResultsSummary(input).find("Standard part: -\n"), std::string::npos);
}

} // namespace
} // namespace ledcalc
