#pragma once
// An option's mark readable on its panel under any colour scheme. The system
// draws a classic option's mark in the scheme's field and text colours, so
// that on the fixed silver panels a dark scheme's unchecked mark is a solid
// dark disc and the checked one a pale dot; the window's rule for marks
// (ReadableOptionMark) gives the colours to draw it in instead, as the other
// front ends do.

#include <windows.h>

namespace stelvaro {

// Where an option draws its mark in its client area: a square at its left,
// of the classic mark's size at the screen's pixels per inch, centred the
// way the system centres it.
RECT OptionMarkBox(RECT client, int pixelsPerInch);

// From now on the mark of the option button `option` is drawn again after
// the system draws it, in the colours of the rule, wherever the rule changes
// them; where it does not, the system's mark stays as it is.
void KeepOptionMarkReadable(HWND option);

}  // namespace stelvaro
