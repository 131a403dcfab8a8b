#pragma once
// The display's colour depth in bits per pixel, which decides how the banner
// is decoded: a palette display (8 bits or fewer) gets a dithered 236-colour
// picture, anything deeper the full-colour one.
//
// Qt 6 cannot drive an 8-bit (palette) X display at all, so on a real screen
// the depth is always above 8 and the palette path is reached only through
// OverrideDisplayBitsPerPixel: from tests, or from start-up code that honours
// an environment setting.

namespace stelvaro {

// The primary screen's depth, asked once per process at the first call
// (24 when there is no screen, e.g. before the application object exists).
// An override, while one is set, wins.
int DisplayBitsPerPixel();

// bits 1..32 replace the depth for every later call; 0 removes the override
// and returns to the screen's depth. Throws std::invalid_argument otherwise.
void OverrideDisplayBitsPerPixel(int bits);

}  // namespace stelvaro
