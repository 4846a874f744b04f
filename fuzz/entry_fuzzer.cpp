// Fuzzes the entry checker and the number texts with arbitrary bytes: no
// crash, no sanitizer report, and the checker's and the texts' invariants
// hold for every input.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/entry_checker.h"
#include "calc/number_text.h"
#include "fuzz_check.h"
#include "scripted_services.h"

namespace {

using namespace ledcalc;

// A quarter is exact in binary, so the number can be compared with == after the walk.
constexpr float kEarlierNumber = 123.25F;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool ShowsNoInfinityOrNaN(const std::string &text)
{
    return text.find("Inf") == std::string::npos && text.find("NaN") == std::string::npos &&
           text.find("inf") == std::string::npos && text.find("nan") == std::string::npos;
}

// Works out the expected faults without the checker's loop and compares. For "1..2x." the first
// bad character is "x", two dots stand before it and one is surplus, so the checker must report
// two faults and one beep.
void CheckChecker(const std::string &text)
{
    testing::ScriptedServices services;
    EntryChecker checker(services);
    checker.EntryNumber = kEarlierNumber;
    checker.Entry = text;
    checker.Sniff();

    const auto firstBad =
        std::find_if(text.begin(), text.end(), [](char c) { return !IsDigit(c) && c != '.'; });
    // Dots after the first bad character are left out, because Sniff returns there.
    const long dotsBefore = std::count(text.begin(), firstBad, '.');
    // A text without dots would give -1, hence the floor of zero.
    const long surplusDots = std::max(0L, dotsBefore - 1);
    const bool clean = firstBad == text.end();

    FUZZ_CHECK(checker.ErrorCounter == static_cast<float>(surplusDots + (clean ? 0 : 1)));
    FUZZ_CHECK(checker.ErrorCounter <= static_cast<float>(text.size()));
    FUZZ_CHECK(static_cast<long>(services.script.Log().size()) == surplusDots); // one beep per surplus dot
    // Clean here still allows surplus dots: "1.2.3" counts one fault, yet is walked to its end and
    // read as 1.2. An empty text is clean too and reads as 0.
    if (clean) {
        FUZZ_CHECK(checker.EntryNumber == ToSingle(ReadNumber(text)));
        // No sign can occur in such a text, so the number is not negative. A long run of digits
        // may still give infinity.
        FUZZ_CHECK(!std::isnan(checker.EntryNumber) && checker.EntryNumber >= 0);
    } else {
        FUZZ_CHECK(checker.EntryNumber == kEarlierNumber);
    }
}

void CheckNumberTexts(const std::string &text)
{
    const double number = ReadNumber(text);
    FUZZ_CHECK(!std::isnan(number));

    // What is shown reads back to the same value and so to the same text.
    if (std::isfinite(number)) {
        const std::string doubleText = DoubleText(number);
        FUZZ_CHECK(ShowsNoInfinityOrNaN(doubleText));
        // Texts are compared, not numbers, since 15 digits can drop the end of a double:
        // 0.30000000000000004 shows as "0.3", which must then stay "0.3".
        FUZZ_CHECK(DoubleText(ReadNumber(doubleText)) == doubleText);
    }
    const float single = ToSingle(number);
    // Tested again because a finite double can lie beyond the single range: 1e39 becomes infinity.
    if (std::isfinite(single)) {
        const std::string singleText = SingleText(single);
        FUZZ_CHECK(ShowsNoInfinityOrNaN(singleText));
        FUZZ_CHECK(SingleText(ToSingle(ReadNumber(singleText))) == singleText);

        const std::string wholeText = WholeText(single);
        FUZZ_CHECK(ReadNumber(wholeText) == std::round(static_cast<double>(single)));
        // Only a leading minus is skipped; a point or an exponent anywhere fails.
        FUZZ_CHECK(std::all_of(wholeText.begin() + (wholeText[0] == '-' ? 1 : 0), wholeText.end(), IsDigit));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Built with the size, so null bytes in the input stay part of the text.
    const std::string text(reinterpret_cast<const char *>(data), size);
    CheckChecker(text);
    CheckNumberTexts(text);
    return 0;
}
