// The entry checker's walk over a typed text.
#include "calc/entry_checker.h"

#include "calc/number_text.h"

namespace ledcalc {

void EntryChecker::Sniff()
{
    EntryLength = Entry.size();
    DotCount = 0;
    ErrorCounter = 0.0F;

    // The text is UTF-8: a character beyond ASCII starts with a byte that is
    // no digit and no ".", so it ends the walk as one fault, like any letter.
    for (CharIndex = 1; CharIndex <= EntryLength; ++CharIndex) {
        EntryChar = Entry[CharIndex - 1];
        if (EntryChar == '.') {
            ++DotCount;
            if (DotCount > 1) {
                services_.Beep();
                ErrorCounter += 1.0F;
            }
        } else if (EntryChar < '0' || EntryChar > '9') {
            ErrorCounter += 1.0F;
            return;
        }
    }
    EntryNumber = ToSingle(ReadNumber(Entry));
}

} // namespace ledcalc
