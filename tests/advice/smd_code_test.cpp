// The codes printed on chip resistors for a standard value.
#include "advice/smd_code.h"

#include <gtest/gtest.h>

namespace ledcalc {
namespace {

// Checks the two chip markings against literal codes: DigitCode takes its digit count from the
// series, so 10 ohms is "100" in E24 but "10R0" in E48, and Eia96Code has an answer only for E96
// values.
TEST(DigitCode, SignificantDigitsThenZerosOrAnRForThePoint)
{
    const struct {
        double ohms;
        ESeries series;
        const char *code;
    } cases[] = {
        {220, ESeries::E12, "221"},     {4.7, ESeries::E12, "4R7"},   {10, ESeries::E24, "100"},
        {1e6, ESeries::E12, "105"},     {1, ESeries::E12, "1R0"},     {10e6, ESeries::E24, "106"},
        {196, ESeries::E96, "1960"},    {4.75, ESeries::E96, "4R75"}, {1e6, ESeries::E96, "1004"},
        {1, ESeries::E96, "1R00"},      {22.1, ESeries::E96, "22R1"}, {10, ESeries::E48, "10R0"},
        {9.76e6, ESeries::E96, "9764"}, {10e6, ESeries::E48, "1005"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DigitCode(c.ohms, c.series), c.code) << c.ohms << " ohms";
    }
}

TEST(Eia96Code, PlaceInTheE96ListThenTheMultiplierLetter)
{
    // 196 is the 29th E96 value and A multiplies by 1, giving 29A; 22.1 is the 34th, 221, times
    // 0.1, giving 34X.
    const struct {
        double ohms;
        const char *code;
    } cases[] = {
        {196, "29A"}, {22.1, "34X"}, {1, "01Y"}, {9.76, "96Y"}, {1050, "03B"}, {10e6, "01F"}, {9.76e6, "96E"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Eia96Code(c.ohms), std::optional<std::string>(c.code)) << c.ohms << " ohms";
    }
    EXPECT_EQ(Eia96Code(220), std::nullopt) << "220 is no E96 value";
}

} // namespace
} // namespace ledcalc
