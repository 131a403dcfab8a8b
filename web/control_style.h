#pragma once
// How the page styles the window's controls: the window's CSS font, the
// design's colours as CSS colours, and each control's place and size as the
// declarations the style sheet reads (--left, --top, --width, --height,
// --order, and --line-height and --font where a control has them). The same
// text serves the page as built, at the design's text height, and the
// program, which places the controls again for the height it measures.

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

// The CSS font of the window's text at `size` (a CSS length): the nearest
// sans-serif face to the design's, as the Qt window picks it, then the
// browser's own.
std::string WindowCssFont(std::string_view size, bool bold);
std::string WindowCssFont(int pixels, bool bold);
// The window's own font as the page asks it: the design's size at the
// browser's default text size, following the reader's (rem).
std::string WindowCssFontAtReadersSize();
// A control's font, where the window's own is `windowFont` (as the browser
// computed it): the bold prompts have one of their own, scaled by the text
// height.
std::string ControlCssFont(const ComponentDefinition& definition, int textHeight, std::string_view windowFont);
// The window's width and its client area's height for `textHeight`, as the
// style sheet reads them (--window-width, --client-height): the design's,
// scaled as the controls are, so that the window grows with its text.
std::string WindowSizeDeclarations(int textHeight);
// A control's place and size, and for a label its line height; `size` is the
// place's, or the size a label's caption takes.
std::string PlaceDeclarations(const ComponentDefinition& definition, const Rect& place, Size size, int textHeight);

}  // namespace stelvaro
