#pragma once
// The banner decoded once into a device-independent bitmap, with its own
// palette on a display of 8 bits per pixel or fewer.

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "win32/gdi_handle.h"

namespace stelvaro {

class BannerBitmap {
 public:
  // Throws what the decoder throws for a damaged picture.
  BannerBitmap(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel);

  SIZE Size() const { return {width_, height_}; }
  // At its own size, its top-left corner at the device context's origin.
  void Paint(HDC dc) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_, info_;  // the rows and their DIB header
  GdiHandle<HPALETTE> palette_;
};

}  // namespace stelvaro
