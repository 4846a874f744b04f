// The calculation chain, driven through a scripted user: which prompts and
// messages come in which order, and what the six value boxes end up showing.
#include "calc/chain.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scripted_services.h"

namespace ledcalc {
namespace {

using testing::ProgramEnded;
using testing::ScriptedServices;
using Log = std::vector<std::string>;

// One offer logs its beep before its message. A beep for a surplus point comes on top of these two
// entries, so tests list that one separately.
const Log kCorrectionOffer = {"beep", "message Entry Error"};

// Joins the parts in the order given, so an expected log can be written as a sequence of prompts
// and offers.
Log Concat(std::initializer_list<Log> parts)
{
    Log all;
    for (const Log &part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The tests load answers into the script, call an entry point of the chain, then read the boxes
// and the log. Keep services declared above chain: members are built in declaration order, and
// chain is handed services while it is being built.
class ChainTest : public ::testing::Test {
protected:
    // Reads the text from the scripted services and not from the chain's own numbers, so a test
    // sees what was shown.
    [[nodiscard]] std::string Box(ValueBox box) const { return services.BoxText(box); }

    ScriptedServices services;
    CalculationChain chain{services};
};

// The first three texts are typed, the last three expected. They are text because the boxes are
// compared as shown, with their rounding and number format.
struct ResultCase {
    const char *source;
    const char *led;
    const char *current;
    const char *drop;
    const char *ohms;
    const char *watts;
};

TEST_F(ChainTest, OneClickCarriesTheTypedValuesThroughToTheResults)
{
    // Drop is source less LED, ohms is drop over current, watts is drop times current. In the
    // second row 2.9 / 0.015 = 193.33 shows as 193, yet the watts are 0.0435; the rounded 193 ohms
    // would give 0.0434.
    const ResultCase cases[] = {
        {"12", "2", "0.02", "10", "500", "0.2"},
        {"5", "2.1", "0.015", "2.9", "193", "0.0435"},
        {"12", "1.8", "0.025", "10.2", "408", "0.255"},
        {"2", "3", "0.01", "-1", "-100", "-0.01"}, // LED above source: no message
        {"5", "5", "0.02", "0", "0", "0"},
        {"9", "3.3", "0.0125", "5.7", "456", "0.07125"},
    };
    // All rows run on the same chain, so a value left over from an earlier row would spoil a later
    // one.
    for (const ResultCase &c : cases) {
        SCOPED_TRACE(std::string(c.source) + " V, " + c.led + " V, " + c.current + " A");
        services.script.TypeAll({c.source, c.led, c.current});
        chain.EnterSourceVoltage();

        EXPECT_TRUE(services.script.Finished()) << "every prompt came once";
        EXPECT_EQ(Box(ValueBox::SourceVoltage), c.source);
        EXPECT_EQ(Box(ValueBox::LoadVoltage), c.led);
        EXPECT_EQ(Box(ValueBox::Current), c.current);
        EXPECT_EQ(Box(ValueBox::VoltDrop), c.drop);
        EXPECT_EQ(Box(ValueBox::Ohms), c.ohms);
        EXPECT_EQ(Box(ValueBox::ResistorWatts), c.watts);
    }
    // The chain keeps the last row's result, 5.7 / 0.0125. A single holds 456 exactly, so the
    // plain comparison works.
    EXPECT_EQ(chain.Ohms, 456.0F);
    EXPECT_EQ(chain.Checker().ErrorCounter, 0.0F);
    // The messages of all rows have gathered here, so this also covers the negative and the zero
    // drop, which must pass without an offer.
    for (const auto &m : services.script.Messages()) {
        ADD_FAILURE() << "unexpected message " << m.title;
    }
}

TEST_F(ChainTest, PromptsCarryTheirTextsTitlesAndDefaultZero)
{
    services.script.TypeAll({"12", "2", "0.02"});
    chain.EnterSourceVoltage();
    const auto &prompts = services.script.Prompts();
    ASSERT_EQ(prompts.size(), 3U);
    EXPECT_EQ(prompts[0].prompt, "Enter Source Voltage");
    EXPECT_EQ(prompts[0].title, "Source Voltage");
    EXPECT_EQ(prompts[1].prompt, "Enter Load Voltage");
    EXPECT_EQ(prompts[1].title, "Load Voltage");
    EXPECT_EQ(prompts[2].prompt, "Enter Current in Amps");
    EXPECT_EQ(prompts[2].title, "Current");
    // Accepting the default unchanged enters a zero, which is itself offered for correction.
    for (const auto &p : prompts) {
        EXPECT_EQ(p.defaultText, "0");
    }
}

TEST_F(ChainTest, CorrectionOfferBeepsThenAsksWithAStopIconAndNoAsDefault)
{
    services.script.Type("abc").Press(IDYES).TypeAll({"12", "2", "0.02"});
    chain.EnterSourceVoltage();

    ASSERT_EQ(services.script.Messages().size(), 1U);
    const auto &offer = services.script.Messages()[0];
    EXPECT_EQ(offer.text,
              "Value must not be zero, less than zero or a letter.\r\nDo you wish to correct it?");
    // 276 is the sum of the Windows message box flags 4 (Yes and No), 16 (stop icon) and 256
    // (second button as default, here No).
    EXPECT_EQ(offer.style, 276);
    EXPECT_EQ(offer.title, "Entry Error");
    EXPECT_FALSE(offer.help.has_value());
}

TEST_F(ChainTest, CorrectionAsksAgainOnceAndTheLaterPromptsComeOnce)
{
    services.script.Type("abc").Press(IDYES).TypeAll({"12", "2", "0.02"});
    chain.EnterSourceVoltage();

    // The letter adds no beep of its own, so the log holds just the offer's beep. The correction
    // repeats the source prompt alone, and the chain then goes on to the later ones.
    EXPECT_EQ(services.script.Log(), Concat({{"ask Source Voltage"},
                                             kCorrectionOffer,
                                             {"ask Source Voltage", "ask Load Voltage", "ask Current"}}));
    EXPECT_EQ(Box(ValueBox::Ohms), "500");
    EXPECT_TRUE(services.script.Finished());
}

// The entry checker counts no fault for "0", "." or the empty text: all three read as zero. These
// offers therefore depend on the chain judging the number as well as the fault count.
TEST_F(ChainTest, EachFaultyValueIsOfferedForCorrectionAtItsOwnPrompt)
{
    // Zero, a lone point and Cancel (the empty text) at the source voltage,
    // zero at the LED voltage, zero and a surplus point at the current.
    services.script.Type("0").Press(IDYES).Type(".").Press(IDYES).Type("").Press(IDYES).Type("12");
    services.script.Type("0").Press(IDYES).Type("2");
    services.script.Type("0").Press(IDYES).Type("1.2.3").Press(IDYES).Type("0.02");
    chain.EnterSourceVoltage();

    const Log source = {"ask Source Voltage"};
    const Log led = {"ask Load Voltage"};
    const Log current = {"ask Current"};
    // The lone beep before the last offer belongs to the second point in "1.2.3". It sounds while
    // the text is being checked, so it must precede the offer's own beep.
    EXPECT_EQ(services.script.Log(), Concat({source,
                                             kCorrectionOffer,
                                             source,
                                             kCorrectionOffer,
                                             source,
                                             kCorrectionOffer,
                                             source,
                                             led,
                                             kCorrectionOffer,
                                             led,
                                             current,
                                             kCorrectionOffer,
                                             current,
                                             {"beep"},
                                             kCorrectionOffer,
                                             current}));
    // 10 V times 0.02 A: the results come from the accepted answers, with nothing left of the
    // refused ones.
    EXPECT_EQ(Box(ValueBox::ResistorWatts), "0.2");
    EXPECT_TRUE(services.script.Finished());
}

TEST_F(ChainTest, NoAtACorrectionEndsTheProgramAtAnyDepth)
{
    struct EndCase {
        const char *name;
        std::vector<const char *> typed; // answers; "YES" presses Yes, "NO" presses No
        // Compared with the end of the log only, so a row need not repeat the prompts and
        // corrections that led there.
        Log tail;
    };
    const EndCase cases[] = {
        {"source voltage zero", {"0", "NO"}, {"ask Source Voltage", "beep", "message Entry Error", "end"}},
        {"after two corrections", {"a", "YES", "b", "YES", "0", "NO"}, {"message Entry Error", "end"}},
        {"at the current", {"12", "2", "x", "NO"}, {"ask Current", "beep", "message Entry Error", "end"}},
    };
    for (const EndCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs its own script and chain: the previous row's chain was broken off by an
        // exception, and its log would run into this one.
        ScriptedServices fresh;
        CalculationChain freshChain(fresh);
        for (const char *answer : c.typed) {
            const std::string a = answer;
            if (a == "YES" || a == "NO") {
                fresh.script.Press(a == "YES" ? IDYES : IDNO);
            } else {
                fresh.script.Type(a);
            }
        }
        // The scripted end of the program is an exception, which unwinds out of the chain and lets
        // the test go on to read the log.
        EXPECT_THROW(freshChain.EnterSourceVoltage(), ProgramEnded);
        const Log &log = fresh.script.Log();
        // Must be an ASSERT: with a shorter log the next line would step back past its beginning.
        ASSERT_GE(log.size(), c.tail.size());
        EXPECT_EQ(Log(log.end() - static_cast<long>(c.tail.size()), log.end()), c.tail);
        EXPECT_TRUE(fresh.script.Finished());
    }
}

// The drop is written before the current is asked for, so 12 - 2 = 10 is already on show when the
// program ends, while the ohms box has never been written.
TEST_F(ChainTest, EndingAtTheCurrentLeavesTheDropAndNoResults)
{
    services.script.TypeAll({"12", "2", "x"}).Press(IDNO);
    EXPECT_THROW(chain.EnterSourceVoltage(), ProgramEnded);
    EXPECT_EQ(Box(ValueBox::VoltDrop), "10");
    EXPECT_EQ(Box(ValueBox::Ohms), "");
}

TEST_F(ChainTest, ValuesBeyondTheSingleRangeAreOfferedForCorrection)
{
    // Forty nines do not fit a single; a current of 1e-41 A beside a 3 V drop
    // gives more ohms than a single holds; 3e38 V times 10 A more watts.
    const std::string fortyNines(40, '9');
    // 1e-41 is below the normal range of a single but still above zero, so it passes as a current.
    // The fault only appears in the division: 3 / 1e-41 is 3e41, and a single ends near 3.4e38.
    const std::string tinyCurrent = "0." + std::string(40, '0') + "1";
    const std::string hugeSource = "3" + std::string(38, '0');

    // The nines read as infinity without a counted fault, so the source prompt has to refuse the
    // number itself.
    services.script.Type(fortyNines).Press(IDYES).TypeAll({"5", "2"});
    services.script.Type(tinyCurrent).Press(IDYES).Type("0.02");
    chain.EnterSourceVoltage();
    EXPECT_EQ(Box(ValueBox::Ohms), "150");
    EXPECT_EQ(Box(ValueBox::ResistorWatts), "0.06");

    // The source fits a single, and taking off 1 V is lost in rounding. At 10 A the ohms, 3e37,
    // still fit but the watts, 3e39, do not, so the current is asked for again; at 1 A both
    // results equal the drop.
    services.script.TypeAll({hugeSource.c_str(), "1", "10"}).Press(IDYES).Type("1");
    chain.EnterSourceVoltage();
    EXPECT_EQ(Box(ValueBox::VoltDrop), "3E+38");
    EXPECT_EQ(Box(ValueBox::Ohms), "3E+38");
    EXPECT_EQ(Box(ValueBox::ResistorWatts), "3E+38");

    const auto &messages = services.script.Messages();
    // One message for each overflow: the source voltage, the ohms and the watts.
    EXPECT_EQ(messages.size(), 3U);
    EXPECT_TRUE(services.script.Finished());
}

TEST_F(ChainTest, TheLongestAnswerAPromptTakesIsJudgedWhole)
{
    // 32,767 characters, the most the prompt's field takes: a 1 with zeros
    // is too large for a single, zeros before a 12 are just 12.
    const std::string huge = "1" + std::string(32'766, '0');
    const std::string padded = std::string(32'765, '0') + "12";
    services.script.Type(huge).Press(IDYES).Type(padded).TypeAll({"2", "0.02"});
    chain.EnterSourceVoltage();
    EXPECT_EQ(services.script.Messages().size(), 1U);
    // The box keeps all the typed zeros, although the number used is 12.
    EXPECT_EQ(Box(ValueBox::SourceVoltage), padded);
    EXPECT_EQ(Box(ValueBox::Ohms), "500");
}

TEST_F(ChainTest, ManyCorrectionsInARowDoNotDeepenTheStack)
{
    // Large enough that one nested call per correction would risk exhausting the stack, which
    // would crash the test program instead of failing a check.
    constexpr int kCorrections = 100'000;
    for (int i = 0; i < kCorrections; ++i) {
        services.script.Type("x").Press(IDYES);
    }
    services.script.TypeAll({"12", "2", "0.02"});
    chain.EnterSourceVoltage();
    EXPECT_EQ(Box(ValueBox::Ohms), "500");
    EXPECT_EQ(services.script.Messages().size(), static_cast<std::size_t>(kCorrections));
}

TEST_F(ChainTest, LaterEntryPointsRedoTheChainFromTheirStep)
{
    services.script.TypeAll({"12", "2", "0.02"});
    chain.EnterSourceVoltage();

    // The source voltage of 12 is kept from the first run, so the drop becomes 12 - 3 = 9 and the
    // ohms 9 / 0.01 = 900.
    services.script.TypeAll({"3", "0.01"});
    chain.EnterLoadVoltage();
    EXPECT_EQ(Box(ValueBox::VoltDrop), "9");
    EXPECT_EQ(Box(ValueBox::Ohms), "900");

    // This entry point works out the drop again from the kept voltages and then asks for the
    // current alone: 9 / 0.03 = 300.
    services.script.Type("0.03");
    chain.ComputeVoltDrop();
    EXPECT_EQ(Box(ValueBox::Ohms), "300");

    services.script.Type("0.09");
    chain.EnterCurrent();
    EXPECT_EQ(Box(ValueBox::Ohms), "100");
    // 0.09 A as a single is a hair above 0.09, and the wattage keeps all of
    // its 7 digits.
    EXPECT_EQ(Box(ValueBox::ResistorWatts), "0.8100001");
    EXPECT_EQ(Box(ValueBox::SourceVoltage), "12");
    EXPECT_TRUE(services.script.Finished());
}

// An unset drop counts as zero, so 0 / 0.02 gives zero ohms and watts, and no message appears. The
// drop box stays empty because this entry point does not write it.
TEST_F(ChainTest, FirstClickOnCurrentGivesZeroResultsSinceTheDropIsUnset)
{
    services.script.Type("0.02");
    chain.EnterCurrent();
    EXPECT_EQ(services.script.Log(), Log{"ask Current"});
    EXPECT_EQ(Box(ValueBox::Ohms), "0");
    EXPECT_EQ(Box(ValueBox::ResistorWatts), "0");
    EXPECT_EQ(Box(ValueBox::VoltDrop), "");
}

TEST_F(ChainTest, ReportsEachWriteOfTheResultsOnce)
{
    std::vector<std::string> shown;
    // Reading the box inside the callback shows that the text is already in place when the call
    // comes. The callback refers to a local list that dies before the chain does, so it must not
    // run after the test body.
    chain.ResultsShown = [&] { shown.push_back(Box(ValueBox::Ohms)); };
    services.script.Type("abc").Press(IDYES).TypeAll({"12", "2", "x"}).Press(IDYES).Type("0.02");
    chain.EnterSourceVoltage();
    services.script.Type("0.04");
    chain.EnterCurrent();
    // 10 / 0.02 and 10 / 0.04: two entries for two completed runs. The refused "abc" and "x" add
    // none.
    EXPECT_EQ(shown, (std::vector<std::string>{"500", "250"}));
}

// With no voltages entered the drop is 0 - 0. A zero drop is a valid result, so the chain goes
// straight on to the current without an offer.
TEST_F(ChainTest, FirstClickOnTheDropShowsZeroThenAsksTheCurrent)
{
    services.script.Type("0.02");
    chain.ComputeVoltDrop();
    EXPECT_EQ(Box(ValueBox::VoltDrop), "0");
    EXPECT_EQ(services.script.Log(), Log{"ask Current"});
}

TEST_F(ChainTest, TypedTextIsReadBackFromItsBox)
{
    // What the user typed stays in the box as typed, faults included.
    services.script.Type("1.2.3").Press(IDNO);
    EXPECT_THROW(chain.EnterSourceVoltage(), ProgramEnded);
    EXPECT_EQ(Box(ValueBox::SourceVoltage), "1.2.3");
    EXPECT_EQ(chain.Checker().Entry, "1.2.3");
}

} // namespace
} // namespace ledcalc
