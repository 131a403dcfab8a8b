#pragma once
// A bitmap a test draws into, and reads back pixel by pixel.

#include <windows.h>

#include <algorithm>

#include "form/colours.h"
#include "win32/scheme_colours.h"

namespace stelvaro {

// A bitmap to draw into, filled with one colour first.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
    const RECT all{0, 0, width, height};
    SetBkColor(dc_, fill);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC Dc() const { return dc_; }
  Rgb At(int x, int y) const { return RgbOf(GetPixel(dc_, x, y)); }
  // The pixel from column `fromX` on that stands out most from `background`:
  // a caption's full strokes.
  double StrongestContrast(Rgb background, int fromX = 0) const {
    double strongest = 1.0;
    for (int y = 0; y < height_; ++y)
      for (int x = fromX; x < width_; ++x) strongest = std::max(strongest, ContrastRatio(At(x, y), background));
    return strongest;
  }

 private:
  int width_, height_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

}  // namespace stelvaro
