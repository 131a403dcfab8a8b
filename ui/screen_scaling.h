#pragma once
// Scaling the window to the screen's text size. The toolkit's own high-DPI
// scaling is switched off at start-up, so this is the only scaling applied.

#include <QRect>

#include "ui/mul_div.h"

namespace stelvaro {

// The screen's logical pixels per inch (the desktop's text-size setting),
// asked once per process; an override, while set, wins (0 removes it; a
// negative one throws std::invalid_argument).
int ScreenPixelsPerInch();
void OverrideScreenPixelsPerInch(int pixelsPerInch);

// A control's rectangle with its left, top, right and bottom edges scaled by
// measured / design; width and height follow from the edges.
constexpr QRect ScaleRect(const QRect& rect, int measured, int design) {
  const int left = MulDiv(rect.left(), measured, design);
  const int top = MulDiv(rect.top(), measured, design);
  const int right = MulDiv(rect.left() + rect.width(), measured, design);
  const int bottom = MulDiv(rect.top() + rect.height(), measured, design);
  return QRect(left, top, right - left, bottom - top);
}

}  // namespace stelvaro
