// The driving parts' keys, one for each part: a switch, so that a part
// added without a key is a compiler's warning.
#include "web/drive_part_keys.h"

namespace ledcalc::web {

std::string_view DrivePartKey(DrivePart part)
{
    switch (part) {
    case DrivePart::AtmegaPin:
        return "atmega";
    case DrivePart::Rp2040Pin:
        return "rp2040";
    case DrivePart::Rp2040StrongPin:
        return "rp2040-12ma";
    case DrivePart::Esp32Pin:
        return "esp32";
    case DrivePart::Stm32Pin:
        return "stm32";
    case DrivePart::ShiftRegister:
        return "74hc595";
    case DrivePart::DarlingtonArray:
        return "uln2003";
    case DrivePart::SmallNpn:
        return "npn";
    case DrivePart::SmallNmos:
        return "nmos";
    case DrivePart::LogicNmos:
        return "logic-nmos";
    case DrivePart::SmallPnp:
        return "pnp";
    case DrivePart::LogicPmos:
        return "logic-pmos";
    case DrivePart::OwnPin:
        break;
    }
    return "own";
}

std::optional<DrivePart> DrivePartOfKey(std::string_view key)
{
    for (const DrivePart part : kDriveParts) {
        if (key == DrivePartKey(part)) {
            return part;
        }
    }
    return std::nullopt;
}

} // namespace ledcalc::web
