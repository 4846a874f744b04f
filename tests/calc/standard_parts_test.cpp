// Standard parts: the neighbours in the series, the rating with its margin,
// the colour bands and the words the panel shows.
#include "standard_parts.h"

#include <gtest/gtest.h>

#include "parts_text.h"

namespace ledcalc {
namespace {

// Turns a voltage drop and a current into standard resistors and checks the advice, then the texts
// made from it. The advice carries the neighbouring parts, a power rating and a headroom verdict,
// and the summary test passes it on whole to the text writer. An empty optional in a row or a
// result means there is no such part or rating. Ratings, colour bands and series tables are also
// checked directly, without going through the advice.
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
    // Drop over current is the resistance: 8.5 / 0.1 is 85 ohms, between 82 and 91 in E24, but E12
    // goes from 82 to 100. The lower neighbour is strictly below, so 220 ohms gets 180. Neither
    // 2.2 nor 0.01 is exact in binary, so a quotient a rounding step off 220 must still pick 220,
    // not 270.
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
    };
    for (const NeighbourCase &c : cases) {
        SCOPED_TRACE(c.name);
        const PartAdvice advice = AdviseParts(c.drop, c.current, c.series);
        // These two stop the test on a mismatch, so the dereferences below can rely on the
        // expected side alone.
        ASSERT_EQ(advice.atOrAbove.has_value(), c.atOrAbove.has_value());
        ASSERT_EQ(advice.below.has_value(), c.below.has_value());
        if (c.atOrAbove) {
            EXPECT_DOUBLE_EQ(advice.atOrAbove->ohms, *c.atOrAbove);
            // A part that matches the resistance exactly draws the target current itself, so the
            // limit needs slack for rounding.
            EXPECT_LE(advice.atOrAbove->amps, c.current * (1 + 1e-9))
                << "the current stays at or below the target";
        }
        if (c.below) {
            EXPECT_DOUBLE_EQ(advice.below->ohms, *c.below);
        }
    }
}

TEST(AdviseParts, GivesCurrentAndDissipationOfEachPart)
{
    const PartAdvice advice = AdviseParts(2.9, 0.015, ESeries::E12);
    EXPECT_DOUBLE_EQ(advice.atOrAbove->amps, 2.9 / 220);
    EXPECT_DOUBLE_EQ(advice.atOrAbove->watts, 2.9 * 2.9 / 220);
    EXPECT_DOUBLE_EQ(advice.below->amps, 2.9 / 180);
    // 2.9 V over 220 ohms burns about 0.038 W; twice that is 0.076 W, which fits 1/8 W.
    EXPECT_EQ(advice.rating, 0.125);
    EXPECT_EQ(advice.headroom, Headroom::Enough);
}

TEST(AdviseParts, SaysSoWhenTheResistanceIsOutsideTheSeries)
{
    // The flag follows the resistance, not a missing neighbour: 0.5 ohms is flagged though 1 ohm
    // is offered, while 1 ohm is not flagged though nothing lies below it.
    EXPECT_TRUE(AdviseParts(0.5, 1, ESeries::E12).belowRange);
    EXPECT_FALSE(AdviseParts(1, 1, ESeries::E12).belowRange);
    EXPECT_TRUE(AdviseParts(20, 1e-6, ESeries::E12).aboveRange);
    EXPECT_FALSE(AdviseParts(10, 1e-6, ESeries::E12).aboveRange);
}

TEST(AdviseParts, NoPartsWithoutAPositiveResistance)
{
    const struct {
        const char *name = nullptr;
        // Optional, because no drop yet and a drop of zero give different headroom verdicts.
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
    // The limit is inclusive: 0.0625 W doubled is exactly 1/8 W, while 0.0626 W moves up to 1/4 W.
    // 5.01 W would need 10.02 W, above the largest rating.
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
    using Bands = std::array<std::string, 4>;
    // The third band is the power of ten applied to the two digits: 220 is 22 x 10, so brown, and
    // 4.7 is 47 x 0.1, so gold. The last band follows the series, silver for E12 and gold for E24.
    EXPECT_EQ(ColourBands(220, ESeries::E12), (Bands{"red", "red", "brown", "silver"}));
    EXPECT_EQ(ColourBands(200, ESeries::E24), (Bands{"red", "black", "brown", "gold"}));
    EXPECT_EQ(ColourBands(4.7, ESeries::E12), (Bands{"yellow", "violet", "gold", "silver"}));
    EXPECT_EQ(ColourBands(10, ESeries::E12), (Bands{"brown", "black", "black", "silver"}));
    EXPECT_EQ(ColourBands(1, ESeries::E24), (Bands{"brown", "black", "gold", "gold"}));
    EXPECT_EQ(ColourBands(68000, ESeries::E12), (Bands{"blue", "grey", "orange", "silver"}));
    EXPECT_EQ(ColourBands(10e6, ESeries::E24), (Bands{"brown", "black", "blue", "gold"}));
    EXPECT_EQ(BandsText(ColourBands(910, ESeries::E24)), "white, brown, brown, gold");
}

TEST(SeriesDigits, AreTheLiteralTables)
{
    // The two iterators come from separate calls, so both calls must refer to the same lasting
    // table.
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
    EXPECT_EQ(RatingText(0.125), "1/8 W");
    EXPECT_EQ(RatingText(0.5), "1/2 W");
    EXPECT_EQ(RatingText(3), "3 W");
}

TEST(PartsText, SummaryListsInputsResultsAndThePart)
{
    // The six texts are matched by position, so swapping two still compiles but prints them under
    // the wrong captions.
    ResultsSummaryInput input{"5",   "2.1",    "0.015",      "2.9",
                              "193", "0.0435", ESeries::E12, AdviseParts(2.9, 0.015, ESeries::E12)};
    EXPECT_EQ(ResultsSummary(input), "LED series resistor\n"
                                     "Source voltage: 5 V\n"
                                     "LED voltage: 2.1 V\n"
                                     "LED current: 0.015 A\n"
                                     "Voltage drop: 2.9 V\n"
                                     "Resistance: 193 ohms\n"
                                     "Resistor wattage: 0.0435 W\n"
                                     "Standard part (E12): 220 \u03A9, giving 13.2 mA\n"
                                     "Power rating: 1/8 W (2x margin)\n");
    // A negative drop leaves no part, so the line falls back to a dash without the series name.
    input.advice = AdviseParts(-1, 0.01, ESeries::E12);
    EXPECT_NE(ResultsSummary(input).find("Standard part: -\n"), std::string::npos);
}

} // namespace
} // namespace ledcalc
