#pragma once
// The user's colour scheme as the window's colour rules take it.

#include <windows.h>

#include "form/colours.h"

namespace stelvaro {

constexpr Rgb RgbOf(COLORREF colour) { return {GetRValue(colour), GetGValue(colour), GetBValue(colour)}; }
constexpr COLORREF ColorRefOf(Rgb colour) { return RGB(colour.red, colour.green, colour.blue); }

// The system colours as they are now: read at each use, so that a change of
// scheme shows at the next paint.
SchemeColours CurrentScheme();

}  // namespace stelvaro
