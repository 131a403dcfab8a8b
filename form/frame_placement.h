#pragma once
// Where the main window opens. It keeps its designed place whenever its
// whole outer frame fits on the screen's free area; a screen that is smaller
// in the toolkit's pixels (a scale factor, a small display) would otherwise
// leave its right edge and its title-bar buttons out of reach.

#include "form/geometry.h"

namespace stelvaro {

// `frame` moved the least that puts it inside `available`; a frame wider or
// taller than `available` is cut down to it, its scroll bars showing the rest.
// An empty `available` (no screen to go by) leaves it as it is.
Rect FitFrameOnScreen(const Rect& frame, const Rect& available);

}  // namespace stelvaro
