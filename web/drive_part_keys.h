// The driving parts' keys in the address ("part=atmega&common=npn"): short,
// and kept whatever the parts' shown names become, so that a shared link
// still finds its part.
#pragma once

#include <optional>
#include <string_view>

#include "advice/pulsed/drive_parts.h"

namespace ledcalc::web {

std::string_view DrivePartKey(DrivePart part);

// The part a key names, none where it names none.
std::optional<DrivePart> DrivePartOfKey(std::string_view key);

} // namespace ledcalc::web
