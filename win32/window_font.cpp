/*
 * Makes the window's fonts in a fixed order: the regular one from the screen's pixels per inch,
 * then the bold one from the text height measured with it.
 */
#include "win32/window_font.h"

#include "form/scaling.h"

namespace stelvaro {

GdiHandle<HFONT> NewWindowFont(int pixelHeight, bool bold) {
  // The minus sign asks for a character height; a positive value would mean the whole cell,
  // internal leading included.
  return GdiHandle<HFONT>(CreateFontW(-pixelHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, kWindowFontFace));
}

WindowFonts::WindowFonts() {
  HDC screen = GetDC(nullptr);
  regular_ = NewWindowFont(WindowFontPixelHeight(GetDeviceCaps(screen, LOGPIXELSY)), false);
  HGDIOBJ previous = SelectObject(screen, regular_.Get());
  SIZE zero{};
  GetTextExtentPoint32W(screen, L"0", 1, &zero);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  // If measuring fails, `zero` stays 0 and the design's height stands in.
  textHeight_ = zero.cy > 0 ? static_cast<int>(zero.cy) : kDesignTextHeight;
  cellHeight_ = static_cast<int>(metrics.tmHeight);
  bold_ = NewWindowFont(OwnFontPixelHeight(textHeight_), true);
}

}  // namespace stelvaro
