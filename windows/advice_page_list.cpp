// The list of advice pages: a new page joins the window with its line here.
// A page follows what the pages before it give, so it comes after them.
#include "windows/advice_page_list.h"

#include "pages/driver_view.h"
#include "pages/led_strings_view.h"
#include "pages/pulsed_view.h"
#include "pages/standard_parts_panel.h"
#include "pages/worst_case_view.h"

QList<AdvicePageKind> AdvicePageKinds()
{
    // One page a line, each in its tab's place.
    // clang-format off
    return {
        StandardPartsPanel::Kind(),
        WorstCaseView::Kind(),
        LedStringsView::Kind(),
        DriverView::Kind(),
        PulsedView::Kind(),
    };
    // clang-format on
}
