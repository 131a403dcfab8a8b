#pragma once
// Scaling the window to the screen's text size. The toolkit's own high-DPI
// scaling is switched off at start-up, so this is the only scaling applied.

#include <QRect>

namespace stelvaro {

// The screen's logical pixels per inch (the desktop's text-size setting),
// asked once per process; an override, while set, wins (0 removes it).
int ScreenPixelsPerInch();
void OverrideScreenPixelsPerInch(int pixelsPerInch);

// a × b / c rounded to the nearest whole number, halves away from zero.
constexpr int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

// A control's rectangle with its left, top, right and bottom edges scaled by
// measured / design; width and height follow from the edges.
constexpr QRect ScaleRect(const QRect& rect, int measured, int design) {
  const int left = MulDiv(rect.left(), measured, design);
  const int top = MulDiv(rect.top(), measured, design);
  const int right = MulDiv(rect.left() + rect.width(), measured, design);
  const int bottom = MulDiv(rect.top() + rect.height(), measured, design);
  return QRect(left, top, right - left, bottom - top);
}

// Whether the desktop runs right to left: the application's layout direction
// (from a right-to-left translation) or the user's locale.
bool RightToLeftSupportEnabled();

}  // namespace stelvaro
