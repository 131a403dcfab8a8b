#pragma once
// Scaling the window to the screen's text size: the font follows the screen's
// pixels per inch, and every place and size follows the height of "0" in that
// font, measured by the front end, against the design's 13 pixels.

#include "form/form_layout.h"
#include "form/geometry.h"

namespace stelvaro {

// A browser's text size as it comes (CSS pixels): where the reader keeps it
// so, the page's window font is the design's.
inline constexpr int kDefaultFontPixels = 16;

// a × b / c rounded to the nearest whole number, halves away from zero: how
// window sizes are rounded.
constexpr int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

// The window font's pixel height on a screen of `pixelsPerInch`.
constexpr int WindowFontPixelHeight(int pixelsPerInch) {
  return MulDiv(kDesignFontPixelHeight, pixelsPerInch, kDesignPixelsPerInch);
}

// A control with a font of its own (the bold prompts) does not follow the
// screen's text size, only the scaling by the measured text height.
constexpr int OwnFontPixelHeight(int textHeight) {
  return MulDiv(kDesignFontPixelHeight, textHeight, kDesignTextHeight);
}

// A rectangle with its four edges scaled by measured / design; width and
// height follow from the edges.
constexpr Rect ScaleEdges(const Rect& rect, int measured, int design) {
  return {MulDiv(rect.left, measured, design), MulDiv(rect.top, measured, design), MulDiv(rect.right, measured, design),
          MulDiv(rect.bottom, measured, design)};
}

// A component's rectangle as designed, relative to its parent.
constexpr Rect DesignedRect(const ComponentDefinition& definition) {
  return {definition.left, definition.top, definition.left + definition.width, definition.top + definition.height};
}

// Where a component goes for `textHeight`, the measured height of "0": as
// designed at 13 pixels; otherwise its edges scaled, and an edit field as
// high as its font (`editFontHeight`) and 8 pixels of frame and margin.
Rect PlaceOf(const ComponentDefinition& definition, int textHeight, int editFontHeight);

}  // namespace stelvaro
