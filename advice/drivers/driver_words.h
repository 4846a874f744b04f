// The words every driver text is made of: a kind's name with its article
// and its set part, written with the same unit helpers as the worst case.
#pragma once

#include <string>

#include "advice/drivers/current_drivers.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// "a two-terminal ...", "an adjustable ...".
std::string WithArticle(const std::string &name);

// The part that sets a kind's current: the resistor, the set or sense
// resistor with its series, or the current a part is sold or set for.
std::string SetPart(const DriverDesign &design, ESeries series);

// "Two-terminal current regulator, 20 mA"; a kind that cannot be built,
// by its name alone.
std::string Title(const DriverDesign &design, ESeries series);

} // namespace ledcalc::drivers
