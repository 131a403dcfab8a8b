#pragma once
// Scaling the window to the screen's text size. The toolkit's own high-DPI
// scaling is switched off at start-up, so this is the only scaling applied.

namespace stelvaro {

// The screen's logical pixels per inch (the desktop's text-size setting),
// asked once per process; an override, while set, wins (0 removes it; a
// negative one throws std::invalid_argument).
int ScreenPixelsPerInch();
void OverrideScreenPixelsPerInch(int pixelsPerInch);

}  // namespace stelvaro
