// The list of web pages: a new page joins with its line here, after the
// pages whose output it uses, and with a module of its own in web/site/.
#include "web/web_page.h"

namespace ledcalc::web {

const std::vector<WebPage> &WebPages()
{
    static const std::vector<WebPage> pages{
        {"parts", &ShowStandardParts}, {"worst", &ShowWorstCase}, {"strings", &ShowLedStrings},
        {"driver", &ShowDriver},       {"pulsed", &ShowPulsed},
    };
    return pages;
}

bool PageSeen(const WebInputs &inputs, const std::string &id)
{
    const std::string seen = "," + inputs.Text("seen") + ",";
    return seen.find("," + id + ",") != std::string::npos;
}

} // namespace ledcalc::web
