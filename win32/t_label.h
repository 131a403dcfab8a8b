#pragma once
// Labels have no window in the design; here each is a STATIC control drawn
// by its parent (SS_OWNERDRAW), with the very call that measured it, so that
// its caption always fits the size it was given and screen readers (and
// programs) can read it.

#include <windows.h>

#include "form/colours.h"

namespace stelvaro {

// A label takes the size of its caption in its font, measured as one line
// with tabs expanded, and grows to the right.
void SizeLabel(HWND label);

// Answers a parent's WM_DRAWITEM for a label: its whole rectangle in
// `background`, then its caption from the top-left corner in the scheme's
// text colour, or in black or white where that would not be readable on
// `background`.
void DrawLabel(const DRAWITEMSTRUCT& item, Rgb background);

}  // namespace stelvaro
