// The milliamperes question: asked over 3 A of any LED and over 1.5 A of a
// red-to-yellow or infrared one, never of a power LED at its own current,
// with the part the current read as milliamperes would take.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "advice/milliamps_question.h"

using namespace ledcalc;

TEST(MilliampsQuestion, AskedOnlyWhereNoLedOfTheKindTakesTheCurrent)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double supplyVolts = 0;
        double ledVolts = 0;
        double amps = 0;
        const char *question = "";
    } cases[] = {
        // Power LEDs at their own currents: 1 W white, 3 W white at 1 A, the
        // largest white at 3 A, 1 W red, infrared at 1 A.
        {12, 3.2, 0.35, ""},
        {5, 3.1, 1, ""},
        {12, 3.2, 3, ""},
        {5, 2.2, 0.7, ""},
        {5, 1.4, 1, ""},
        {5, 2, 1.5, ""},
        {5, 2, 0, ""},
        {5, 2, -20, ""},
        {5, 2, nan, ""},
        {5, 2, 20,
         "20 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A): did "
         "you mean 20 mA (0.02 A)? That would take 150 \u03A9 (E12), giving 20 mA and 0.06 W in the "
         "resistor."},
        {12, 3.2, 3.5,
         "3.5 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A): did "
         "you mean 3.5 mA (0.0035 A)? That would take 2.7 k\u03A9 (E12), giving 3.26 mA and 0.0288 W in the "
         "resistor."},
        // 1000 typed for 1000 mA: the amperes from the typed digits.
        {12, 2.1, 1000,
         "1000 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A): did "
         "you mean 1000 mA (1 A)? That would take 10 \u03A9 (E12), giving 990 mA and 9.8 W in the "
         "resistor."},
        {5, 2.1, 1234.5,
         "1234.5 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A): "
         "did you mean 1234.5 mA (1.2345 A)? That would take 2.7 \u03A9 (E12), giving 1.08 A and 3.16 W in "
         "the resistor."},
        // Under 3 A the LED's own kind rules the current out.
        {5, 2, 2,
         "2 A is more than a red to yellow LED of 2 V takes (indicator LEDs 1-30 mA, red to yellow power "
         "LEDs up to about 1 A): did you mean 2 mA (0.002 A)? That would take 1.5 k\u03A9 (E12), giving "
         "2 mA and 0.006 W in the resistor."},
        {5, 1.4, 2,
         "2 A is more than an infrared LED of 1.4 V takes (infrared emitters 20-100 mA, infrared power LEDs "
         "up to about 1 A): did you mean 2 mA (0.002 A)? That would take 1.8 k\u03A9 (E12), giving 2 mA "
         "and 0.0072 W in the resistor."},
        // No part where the source leaves the LED nothing.
        {2, 3, 20,
         "20 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A): did "
         "you mean 20 mA (0.02 A)?"},
        // Too much even as milliamperes.
        {5, 2, 5000,
         "5000 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs up to about 3 A), and "
         "so would 5000 mA be: check the typed current, which is in amperes."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(MilliampsQuestion(c.supplyVolts, c.ledVolts, c.amps), c.question)
            << c.supplyVolts << " V, " << c.ledVolts << " V, " << c.amps << " A";
    }
}

// The part is the chosen series' value.
TEST(MilliampsQuestion, ThePartIsOfTheSeries)
{
    EXPECT_NE(MilliampsQuestion(5, 2.1, 15, ESeries::E96)
                  .find("That would take 196 \u03A9 (E96), giving 14.8 mA and 0.043 W in the resistor."),
              std::string::npos);
}
