#pragma once
// The design's system colours (web/control_style.h) as the user's scheme
// (light, dark or forced colours) has them, read back from the page so that
// form/colours.h can keep the fixed silver readable.

#include <string_view>

#include "form/colours.h"
#include "web/control_style.h"

namespace stelvaro {

// The scheme's colours as the page computes them now.
SchemeColours ComputedSchemeColours();

// A computed CSS colour ("rgb(...)" or "rgba(...)") as Rgb; anything else throws.
Rgb ParseComputedColour(std::string_view text);

}  // namespace stelvaro
