// The words and figures every driver text is made of: the wanted current,
// voltage ranges, shares, a kind's name with its article and its set part,
// hours; written with the same unit helpers as the worst case.
#pragma once

#include <string>

#include "advice/drivers/current_drivers.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// A range as typed, "11-14.4 V", or one computed from it, "8.4-10.2 V".
std::string VoltsRange(double lowVolts, double highVolts, bool computed = false);

// "12.5 %".
std::string PercentFigure(double share);

// "a two-terminal ...", "an adjustable ...".
std::string WithArticle(const std::string &name);

// The part that sets a kind's current: the resistor, the set or sense
// resistor with its series, or the current a part is sold or set for.
std::string SetPart(const DriverDesign &design, ESeries series);

// "Two-terminal current regulator, 20 mA"; a kind that cannot be built,
// by its name alone.
std::string Title(const DriverDesign &design, ESeries series);

// "123 h", "250 h (10.4 days)".
std::string HoursText(double hours);

} // namespace ledcalc::drivers
