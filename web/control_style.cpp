/*
 * Turns the form's layout and colours into CSS text: colour keywords or rgb() values, font
 * shorthands, and runs of custom-property declarations. It keeps no state, so equal arguments give
 * equal text. Fonts built here end in WindowCssFont(size, bold), which alone holds the list of
 * faces; the other font functions differ in how they arrive at the size.
 */
#include "web/control_style.h"

#include "form/content_extent.h"
#include "form/scaling.h"

namespace stelvaro {

std::string_view CssSchemeColour(SchemeColour colour) {
  switch (colour) {
    case SchemeColour::BtnFace: return kCssWindow;
    case SchemeColour::InfoBk:
    case SchemeColour::Window: return kCssField;
    case SchemeColour::WindowText: return kCssWindowText;
    case SchemeColour::BtnHighlight: return kCssHighlight;
    // Leaves the switch for the return below it, so that a value matching no case also gets a
    // colour.
    case SchemeColour::BtnShadow: break;
  }
  return kCssShadow;
}

std::string CssPanelColour(Colour colour) {
  // A panel colour is either fixed, written out as numbers, or a scheme colour, written as a
  // keyword that the browser resolves itself.
  const ColourSource source = PanelColourSource(colour);
  if (const auto* fixed = std::get_if<Rgb>(&source)) return CssColour(*fixed);
  return std::string(CssSchemeColour(std::get<SchemeColour>(source)));
}

std::string CssColour(Rgb colour) {
  return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
         std::to_string(colour.blue) + ")";
}

std::string WindowCssFont(std::string_view size, bool bold) {
  return std::string(bold ? "bold " : "") + std::string(size) +
         " \"DejaVu Sans Condensed\", \"DejaVu Sans\", \"Liberation Sans\", Arial, sans-serif";
}

std::string WindowCssFont(int pixels, bool bold) { return WindowCssFont(std::to_string(pixels) + "px", bold); }

std::string WindowCssFontAtReadersSize() {
  // The division is left to CSS. Were the pixel height 12 and the default 16, the text would be
  // calc(12rem / 16), which is 12 pixels at a root size of 16 and 18 at 24.
  return WindowCssFont("calc(" + std::to_string(WindowFontPixelHeight(kDesignPixelsPerInch)) + "rem / " +
                           std::to_string(kDefaultFontPixels) + ")",
                       false);
}

std::string ControlCssFont(const ComponentDefinition& definition, int textHeight, std::string_view windowFont) {
  return definition.bold ? WindowCssFont(OwnFontPixelHeight(textHeight), true) : std::string(windowFont);
}

std::string WindowSizeDeclarations(int textHeight) {
  // The height follows from the places already scaled for this text height, whereas the width is
  // one constant scaled by textHeight / kDesignTextHeight.
  const Size extent =
      ContentExtent([textHeight](Component c) { return PlaceOf(Definition(c), textHeight, textHeight); });
  return "--window-width: " + std::to_string(MulDiv(kFormWidth, textHeight, kDesignTextHeight)) +
         "px; --client-height: " + std::to_string(extent.height) + "px;";
}

std::string PlaceDeclarations(const ComponentDefinition& definition, const Rect& place, Size size, int textHeight) {
  // --order: from top to bottom where a narrow screen puts a panel's lines in
  // one column.
  std::string style = "--left: " + std::to_string(place.left) + "px; --top: " + std::to_string(place.top) +
                      "px; --width: " + std::to_string(size.width) + "px; --height: " + std::to_string(size.height) +
                      "px; --order: " + std::to_string(place.top) + ";";
  // With the line height equal to the label's height, a single line of text fills the box exactly:
  // a size of 80 by 13 adds --line-height: 13px.
  if (definition.kind == ComponentKind::Label) style += " --line-height: " + std::to_string(size.height) + "px;";
  if (definition.bold) style += " --font: " + WindowCssFont(OwnFontPixelHeight(textHeight), true) + ";";
  return style;
}

}  // namespace stelvaro
