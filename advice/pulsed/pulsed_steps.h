// The steps the pulsed design is worked out in, each filling its share of
// the design: the scan's rates and the LED's rating at them, the resistor
// and its corners, and the limits the currents meet.
#pragma once

#include <optional>

#include "advice/pulsed/pulsed_design.h"

namespace ledcalc {

// The pulse's length, the scan's and the display's rates, and the peak the
// LED's rating allows at them.
void ApplyRates(const PulsedQuestion &question, PulsedDesign &design);

// Each LED line's resistor, at the typed supply and over the corners, with
// the segment part and, multiplexed, the common line's part (or the
// transistor that takes it).
void SizeResistor(const PulsedQuestion &question, const DrivePartFigures &segment,
                  const std::optional<DrivePartFigures> &common, PulsedDesign &design);

// Every limit the currents at the high corner meet, and the brightness that
// keeps all of them.
void CheckLimits(const PulsedQuestion &question, const DrivePartFigures &segment,
                 const DrivePartFigures &logicPin, PulsedDesign &design);

} // namespace ledcalc
