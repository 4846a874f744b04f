// The entry checker: which typed texts count faults, how many beeps they
// cost, and when the number is read.
#include "calc/entry_checker.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "scripted_services.h"

namespace ledcalc {
namespace {

using testing::ScriptedServices;

// EntryNumber before each check, to see whether the check wrote it.
constexpr float kEarlierNumber = 42.0F;

// Faults and beeps are separate because a bad character counts a fault silently, while a surplus
// point does both: "1.2.x" gives two faults and one beep.
struct SniffCase {
    const char *name;
    // A std::string and not a char pointer, so that an entry can hold a NUL character in its
    // middle.
    std::string entry;
    float faults;
    long beeps;
    std::optional<float> number; // nullopt: the earlier number stays
};

class SniffTest : public ::testing::Test {
protected:
    void Check(const SniffCase &c)
    {
        // A new log for each case, so the beeps counted below belong to this entry alone.
        ScriptedServices services;
        EntryChecker checker(services);
        checker.EntryNumber = kEarlierNumber;
        checker.Entry = c.entry;
        checker.Sniff();
        EXPECT_EQ(checker.ErrorCounter, c.faults) << c.name;
        const auto &log = services.script.Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "beep"), c.beeps) << c.name;
        // Several clean entries read as zero, so the earlier number must not be zero, or a skipped
        // write would look like a read one. The exact comparison also holds for infinity, which
        // equals itself.
        EXPECT_EQ(checker.EntryNumber, c.number.value_or(kEarlierNumber)) << c.name;
    }
};

TEST_F(SniffTest, JudgesEachCharacterOfTheEntry)
{
    // A surplus point does not stop the walk, and the number ends before it: "1.2.3" reads 1.2.
    // Any character other than a digit or point stops the walk and leaves the number unwritten, so
    // a letter of two bytes still counts one fault.
    const SniffCase cases[] = {
        {"whole number", "12", 0, 0, 12.0F},
        {"decimal read as the nearest single", "0.02", 0, 0, 0.02F},
        {"empty text reads as zero", "", 0, 0, 0.0F},
        {"lone point reads as zero", ".", 0, 0, 0.0F},
        {"zero is clean: values are the caller's to judge", "0", 0, 0, 0.0F},
        {"second point beeps and counts", "1.2.3", 1, 1, 1.2F},
        {"each surplus point beeps", "3.3.3.3", 2, 2, 3.3F},
        {"two points alone", "..", 1, 1, 0.0F},
        {"letter", "12a", 1, 0, std::nullopt},
        {"minus sign", "-5", 1, 0, std::nullopt},
        {"leading blank", " 5", 1, 0, std::nullopt},
        {"plus sign", "+5", 1, 0, std::nullopt},
        {"comma", "1,5", 1, 0, std::nullopt},
        {"exponent mark", "5e3", 1, 0, std::nullopt},
        {"surplus point then letter", "1.2.x", 2, 1, std::nullopt},
        {"nothing after a bad character is looked at", "1x..", 1, 0, std::nullopt},
        {"non-ASCII letter", "5\xC3\xA9", 1, 0, std::nullopt},
        {"non-ASCII digit", "\xD9\xA5", 1, 0, std::nullopt},
        {"fullwidth digit", "\xEF\xBC\x95", 1, 0, std::nullopt},
        {"NUL character",
         std::string("5\0"
                     "5",
                     3),
         1, 0, std::nullopt},
        {"control character", "5\x7F", 1, 0, std::nullopt},
        {"line feed", "5\n", 1, 0, std::nullopt},
        {"too large for a single reads as infinity", std::string(40, '9'), 0, 0,
         std::numeric_limits<float>::infinity()},
        {"too small for a single reads as zero", "0." + std::string(50, '0') + "1", 0, 0, 0.0F},
    };
    for (const SniffCase &c : cases) {
        Check(c);
    }
}

TEST_F(SniffTest, WalksTextsOfAnyLengthWhole)
{
    const std::string zeros(100'000, '0');
    Check({"100,000 digits", zeros, 0, 0, 0.0F});
    Check({"bad character past 32,767", zeros + "x", 1, 0, std::nullopt});
    Check({"surplus point past 32,767", zeros + "..", 1, 1, 0.0F});
    // The first point is allowed and the other 99,999 are surplus. The count is a single, which
    // holds whole numbers exactly up to 16,777,216, so it can be compared exactly here.
    Check({"100,000 points", std::string(100'000, '.'), 99'999, 99'999, 0.0F});
}

// The first text leaves two faults and the number 1.2. If the count were not reset, the faultless
// "7" would still show 2.
TEST_F(SniffTest, EachCheckStartsAFreshCount)
{
    ScriptedServices services;
    EntryChecker checker(services);
    checker.Entry = "1.2.3.4";
    checker.Sniff();
    checker.Entry = "7";
    checker.Sniff();
    EXPECT_EQ(checker.ErrorCounter, 0.0F);
    EXPECT_EQ(checker.EntryNumber, 7.0F);
}

} // namespace
} // namespace ledcalc
