// What the user asks the worst case about: the spread the circuit runs
// over, the LED's limit, the ambient temperature, the calculation the part
// was chosen for and the lowest acceptable share of its current. Every
// report that judges a circuit over its corners takes one.
#pragma once

#include <optional>

#include "advice/worst_case.h"

namespace ledcalc {

// What the user asks about the recommended part.
struct WorstCaseQuestion {
    DesignSpread spread;
    double limitAmps = 0; // the LED's maximum continuous current; 0: none typed
    double ambientCelsius = 25;
    // The calculation the part was chosen for: the typed source and LED
    // voltages, which must lie within the ranges, and the wanted current.
    struct Typed {
        double supplyVolts = 0;
        double ledVolts = 0;
        double amps = 0;
        bool operator==(const Typed &) const = default;
    };
    std::optional<Typed> typed;
    // Every corner must keep at least this share of the wanted current: the
    // lowest acceptable current, set on the strings page.
    double lowestShare = 0.5;
    bool operator==(const WorstCaseQuestion &) const = default;

    // The typed values, or zeros before there is a calculation: a figure
    // that needs them checks typed first or takes no current as none.
    [[nodiscard]] Typed TypedOrZeros() const { return typed.value_or(Typed{}); }

    // The currents every corner must keep between: from the lowest
    // acceptable share of the wanted current up to the limit.
    [[nodiscard]] CurrentBounds Bounds() const
    {
        return BoundsFor(TypedOrZeros().amps, limitAmps, lowestShare);
    }
};

} // namespace ledcalc
