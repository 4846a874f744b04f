// Everything the page shows for one set of inputs, as one JSON text: the
// calculation's three results or each field's fault, every page in the
// tabs' order, and the text Copy Results puts on the clipboard.
#pragma once

#include <string>
#include <string_view>

namespace ledcalc::web {

// query: the inputs as the address's query holds them, "v=5&vf=2.1&i=0.015".
std::string ReportJson(std::string_view query);

} // namespace ledcalc::web
