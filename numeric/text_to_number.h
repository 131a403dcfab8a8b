#pragma once

#include <optional>
#include <string_view>

#include "numeric/extended.h"

namespace stelvaro {

// Parses a text, exactly as given (the caller trims nothing), into an extended
// value, with the given decimal separator. Nothing for a text that is not a
// number or whose value is beyond the extended range: what to tell the user
// about it is the caller's business.
std::optional<Extended> TextToNumber(std::string_view text, char separator) noexcept;

}  // namespace stelvaro
