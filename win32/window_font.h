#pragma once
// The window's fonts, scaled to the screen: the regular one follows the
// screen's pixels per inch; the height of "0" in it, measured here, scales
// every place and size and the bold prompts' own font.

#include <windows.h>

#include "win32/gdi_handle.h"

namespace stelvaro {

// The window's face: the TrueType successor of the design's bitmap "MS Sans
// Serif", which every Windows has, with Cyrillic whatever the system's code
// page, and which scales smoothly to the screen's text size.
inline constexpr wchar_t kWindowFontFace[] = L"Microsoft Sans Serif";

GdiHandle<HFONT> NewWindowFont(int pixelHeight, bool bold);

class WindowFonts {
 public:
  // Measures the screen.
  WindowFonts();

  HFONT Regular() const { return regular_.Get(); }
  HFONT Bold() const { return bold_.Get(); }
  // The height of "0" in the regular font, and the font's cell height.
  int TextHeight() const { return textHeight_; }
  int CellHeight() const { return cellHeight_; }

 private:
  GdiHandle<HFONT> regular_, bold_;
  int textHeight_ = 0, cellHeight_ = 0;
};

}  // namespace stelvaro
