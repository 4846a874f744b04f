// What a screen reader is given for the figures the window shows.
#include "advice/spoken_text.h"

#include <gtest/gtest.h>

namespace ledcalc {
namespace {

TEST(SpokenText, UnitSymbolsAfterNumbersBecomeWords)
{
    const struct {
        const char *shown;
        const char *spoken;
    } cases[] = {
        {"220 \u03A9  (13.2 mA, 0.0382 W)", "220 ohms  (13.2 milliamperes, 0.0382 watts)"},
        {"4.7 k\u03A9", "4.7 kilohms"},
        {"1 M\u03A9", "1 megohms"},
        {"1.5 A", "1.5 amperes"},
        {"49.5 \u00B5A", "49.5 microamperes"},
        {"14.6-14.9 mA (\u00B11 %)", "14.6 to 14.9 milliamperes (plus or minus 1 percent)"},
        {"1.8-2.2 V", "1.8 to 2.2 volts"},
        {"1/8 W (2x margin)", "1/8 watts (2x margin)"},
        {"42 %", "42 percent"},
        {"25 \u00B0C", "25 degrees Celsius"},
        {"-", "none"},
        {"6 \u00D7 2 V leave nothing", "6 times 2 volts leave nothing"},
        {"red, red, brown, silver", "red, red, brown, silver"},
        {"991 \u00B5W", "991 microwatts"},
        {"205 mAh of 225 mAh, 38.2 h (1.6 days)",
         "205 milliampere-hours of 225 milliampere-hours, 38.2 hours (1.6 days)"},
        {"an SOT-223 holds it; a heatsink of 12 K/W or better",
         "an SOT-223 holds it; a heatsink of 12 kelvins per watt or better"},
        {"(5 V \u2212 2.16 V LED) \u00F7 20 mA = 101 \u03A9",
         "(5 volts minus 2.16 volts LED) divided by 20 milliamperes = 101 ohms"},
        {"pulses of 510 \u00B5s at 490 Hz, a digit every 1 ms (1 kHz), 48 m\u03A9",
         "pulses of 510 microseconds at 490 hertz, a digit every 1 milliseconds (1 kilohertz), 48 milliohms"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SpokenText(c.shown), c.spoken) << c.shown;
    }
}

TEST(SpokenText, LettersThatAreNoUnitStayAsTheyAre)
{
    // "A" in a code, "W" in a word and a unit with no number before it.
    EXPECT_EQ(SpokenText("1960, EIA-96: 29A"), "1960, EIA-96: 29A");
    EXPECT_EQ(SpokenText("Watts W"), "Watts W");
    EXPECT_EQ(SpokenText("-5 V"), "-5 volts");
    EXPECT_EQ(SpokenText(""), "");
}

} // namespace
} // namespace ledcalc
