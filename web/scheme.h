#pragma once
// The design's system colours as the browser's CSS system colours, and their
// values under the user's scheme (light, dark or forced colours), read back
// from the page so that form/colours.h can keep the fixed silver readable.

#include <string>
#include <string_view>

#include "form/colours.h"
#include "form/form_layout.h"

namespace stelvaro {

// CSS system colours standing for the design's: the window and buttons in
// ButtonFace / ButtonText; the result panels (tooltip colour, which CSS no
// longer has) and the edit fields in Field / FieldText.
inline constexpr std::string_view kCssWindow = "ButtonFace";
inline constexpr std::string_view kCssWindowText = "ButtonText";
inline constexpr std::string_view kCssField = "Field";
inline constexpr std::string_view kCssFieldText = "FieldText";

// A panel's CSS background for its design colour.
std::string CssPanelColour(Colour colour);

// The scheme's colours as the page computes them now.
SchemeColours ComputedSchemeColours();

// "rgb(r, g, b)" for a colour.
std::string CssColour(Rgb colour);

// A computed CSS colour ("rgb(...)" or "rgba(...)") as Rgb; anything else throws.
Rgb ParseComputedColour(std::string_view text);

}  // namespace stelvaro
