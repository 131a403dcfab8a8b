#pragma once
// How the page styles the window's controls: the window's CSS font, the
// design's colours as CSS colours, and each control's place and size as the
// declarations the style sheet reads (--left, --top, --width, --height,
// --order). The same text serves the page as built, at the design's text
// height, and the program, which places the controls again for the height it
// measures.

#include <string>
#include <string_view>

#include "form/colours.h"
#include "form/form_layout.h"
#include "form/geometry.h"

namespace stelvaro {

// CSS system colours standing for the design's: the window and buttons in
// ButtonFace / ButtonText; the result panels (tooltip colour, which CSS no
// longer has) and the edit fields in Field / FieldText.
inline constexpr std::string_view kCssWindow = "ButtonFace";
inline constexpr std::string_view kCssWindowText = "ButtonText";
inline constexpr std::string_view kCssField = "Field";
inline constexpr std::string_view kCssFieldText = "FieldText";
inline constexpr std::string_view kCssHighlight = "ButtonHighlight";
inline constexpr std::string_view kCssShadow = "ButtonShadow";

// The CSS system colour standing for a scheme's colour.
std::string_view CssSchemeColour(SchemeColour colour);
// A panel's CSS background for its design colour.
std::string CssPanelColour(Colour colour);
// "rgb(r, g, b)" for a colour.
std::string CssColour(Rgb colour);

// The CSS font of the window's text at `pixels`: the nearest sans-serif face
// to the design's, as the Qt window picks it, then the browser's own.
std::string WindowCssFont(int pixels, bool bold);
// The window's own font: the screen's text size, whatever the measured height
// (CSS pixels are already 96 to the inch, whatever the zoom).
std::string WindowCssFont();
// A control's font: the bold prompts have one of their own, scaled by the
// text height.
std::string ControlCssFont(const ComponentDefinition& definition, int textHeight);
// A control's place and size, and for a label its line height; `size` is the
// place's, or the size a label's caption takes.
std::string PlaceDeclarations(const ComponentDefinition& definition, const Rect& place, Size size, int textHeight);

}  // namespace stelvaro
