// The packages' and parts' ratings put in words, each with the twofold
// margin the models judge a part by.
#include "advice/drivers/driver_package_text.h"

#include <cmath>
#include <optional>
#include <vector>

#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc::drivers {
namespace {

// "an SOT-223 holds it (1 W on small copper, so up to 0.5 W with the 2x
// margin)", or the heatsink it needs, or why none is enough.
std::string PackageText(const DriverDesign &design)
{
    const PackageRating &rating = RatingOf(design.package);
    switch (design.load) {
    case PartLoad::Small:
        return PackageWithArticle(design.package) + " holds it (" + SignificantText(rating.watts) +
               " W rated, the 2x margin kept)";
    case PartLoad::Heatsink:
        return "needs a TO-220 on a heatsink of " +
               SignificantText(std::floor(design.heatsinkKelvinPerWatt * 10) / 10) + " K/W or better";
    case PartLoad::Larger:
    case PartLoad::OverRating:
        break;
    }
    if (design.package == Package::To220Heatsink) {
        return "more than a TO-220 takes on any heatsink";
    }
    // The part takes the power only with the twofold margin kept: over half
    // its rating is over what it is judged to hold.
    return "more than its largest package (" + std::string(rating.name) + ", " +
           SignificantText(rating.watts) + " W) takes with the 2x margin";
}

std::string LoadText(const DriverDesign &design, double ambientCelsius)
{
    if (design.kind == DriverKind::Resistor) {
        const std::optional<double> rating = RatingWithMargin(design.partWatts, ambientCelsius);
        if (!rating) {
            return "more than a 10 W resistor takes with the 2x margin";
        }
        switch (design.load) {
        case PartLoad::Small:
            return "a " + RatingText(*rating) + " part holds it";
        case PartLoad::Larger:
            return "needs a " + RatingText(*rating) + " power resistor";
        case PartLoad::Heatsink:
        case PartLoad::OverRating:
            break;
        }
        return "needs a " + RatingText(*rating) + " resistor on a heatsink";
    }
    if (design.kind == DriverKind::Switching) {
        switch (design.load) {
        case PartLoad::Small:
            return "small parts hold them";
        case PartLoad::Larger:
            return "needs a larger driver and inductor";
        case PartLoad::Heatsink:
        case PartLoad::OverRating:
            break;
        }
        return "needs a driver on a heatsink";
    }
    return PackageText(design);
}

} // namespace

std::string PackageWithArticle(Package package)
{
    const std::string name = RatingOf(package).name;
    return (name.front() == 'S' ? "an " : "a ") + name;
}

std::string PowerText(const DriverDesign &design, double ambientCelsius)
{
    if (design.refusal != DriverRefusal::None) {
        return {};
    }
    if (design.kind == DriverKind::Resistor && design.setOhms == 0) {
        return "none: no resistor";
    }
    if (!(design.highAmps > 0)) {
        return "none: no current flows";
    }
    if (!(design.partWatts > 0)) {
        return "none: at the highest supply the LEDs take all it leaves";
    }
    const std::string watts = ScaledWattsText(design.partWatts);
    const std::string load = LoadText(design, ambientCelsius);
    switch (design.kind) {
    case DriverKind::Adjustable:
        return "up to " + watts + " in the regulator: " + load + "; " + ScaledWattsText(design.setWatts) +
               " in its set resistor";
    case DriverKind::Transistors:
        return "up to " + watts + " in the pass transistor: " + load + "; " +
               ScaledWattsText(design.setWatts) + " in its sense resistor";
    case DriverKind::Switching:
        return "losses up to " + watts + ", shared by its parts: " + load;
    case DriverKind::Resistor:
    case DriverKind::TwoTerminal:
    case DriverKind::LinearDriver:
    case DriverKind::LowVoltageSink:
        break;
    }
    return "up to " + watts + ": " + load;
}

std::string PackageNames(DriverKind kind)
{
    std::vector<std::string> names;
    for (const Package package : PackagesOf(kind)) {
        names.emplace_back(package == Package::To220Heatsink ? std::string("on a heatsink")
                                                             : std::string(RatingOf(package).name));
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        text += (i == 0 ? "" : last ? " or " : ", ") + names[i];
    }
    return text;
}

} // namespace ledcalc::drivers
