// The checks every report shares: which fault a question's inputs have and
// the sentence that says it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "advice/question_check.h"

namespace ledcalc {
namespace {

struct SpreadCase {
    const char *name;
    DesignSpread spread;
    std::string problem;
};

TEST(QuestionCheck, FirstFaultOfTheSpreadInOrder)
{
    const LedCurve curve{0.02, 0.05, 1};
    const std::vector<SpreadCase> cases{
        {"a sound spread passes", {11, 14.4, 1.8, 2.2, 0, curve}, ""},
        {"supply upside down",
         {14.4, 11, 1.8, 2.2, 0, curve},
         "The lowest supply voltage is above the highest."},
        {"supply before the LED",
         {14.4, 11, 2.2, 1.8, 0, curve},
         "The lowest supply voltage is above the highest."},
        {"LED upside down", {11, 14.4, 2.2, 1.8, 0, curve}, "The lowest LED voltage is above the highest."},
        {"a ranges' fault before the curve's",
         {11, 14.4, 2.2, 1.8, 0, {0.02, -0.05, 1}},
         "The lowest LED voltage is above the highest."},
        {"curve below 0",
         {11, 14.4, 1.8, 2.2, 0, {0.02, -0.05, 1}},
         "The LED's curve and the source's resistance must not be below 0."},
        {"source resistance below 0",
         {11, 14.4, 1.8, 2.2, 0, curve, 0, -1},
         "The LED's curve and the source's resistance must not be below 0."},
    };
    for (const SpreadCase &c : cases) {
        EXPECT_EQ(FirstProblem({RangesProblem(c.spread), CurveProblem(c.spread)}), c.problem) << c.name;
        EXPECT_EQ(CurrentsFallWithResistance(c.spread), CurveProblem(c.spread).empty()) << c.name;
    }
}

TEST(QuestionCheck, EveryNumberOfTheQuestionCounts)
{
    WorstCaseQuestion question{{11, 14.4, 1.8, 2.2, 0, {0.02, 0.05, 1}}, 0.025, 25, std::nullopt};
    EXPECT_TRUE(AllFinite(question));
    question.typed = WorstCaseQuestion::Typed{12, 2, NAN};
    EXPECT_FALSE(AllFinite(question));
    question.typed.reset();
    question.spread.sourceHighOhms = INFINITY;
    EXPECT_FALSE(AllFinite(question));
    EXPECT_EQ(question.TypedOrZeros(), WorstCaseQuestion::Typed{});
    EXPECT_TRUE(AllFinite({}));
    EXPECT_FALSE(AllFinite({1, NAN}));
}

} // namespace
} // namespace ledcalc
