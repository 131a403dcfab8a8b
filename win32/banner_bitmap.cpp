/*
 * Decodes the JPEG once, in the constructor, into top-down rows and a DIB header, so that painting
 * only hands finished buffers to GDI. Pixels of three bytes are reordered in place. Otherwise the
 * picture's palette is written twice, as the DIB's colour table and as a logical palette, which
 * Paint selects and realises before it draws.
 */
#include "win32/banner_bitmap.h"

#include <utility>

#include "banner/banner_picture.h"

namespace stelvaro {

BannerBitmap::BannerBitmap(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel) {
  BannerPicture picture = DecodeBannerPicture(jpegBytes, displayBitsPerPixel);
  // Zeroed room for the header and a full table of 256 colours, so header fields not set below
  // stay 0.
  info_.assign(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * 256, 0);
  auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info_.data());
  header->biSize = sizeof(BITMAPINFOHEADER);
  header->biWidth = picture.width;
  header->biHeight = -picture.height;  // top row first
  header->biPlanes = 1;
  header->biBitCount = static_cast<WORD>(picture.bytesPerPixel * 8);
  header->biCompression = BI_RGB;
  if (picture.bytesPerPixel == 3) {
    // A DIB's pixels are blue, green, red.
    for (int y = 0; y < picture.height; ++y) {
      // The header has no field for the stride: GDI takes each row as padded to 4 bytes, so 5
      // pixels of 3 bytes take 16, not 15.
      std::uint8_t* row = picture.pixels.data() + picture.stride * static_cast<std::size_t>(y);
      for (int x = 0; x < picture.width; ++x) std::swap(row[3 * x], row[3 * x + 2]);
    }
  } else {
    // The picture's own palette, realised so that its colours show.
    header->biClrUsed = static_cast<DWORD>(picture.palette.size());
    auto* colours = reinterpret_cast<RGBQUAD*>(info_.data() + sizeof(BITMAPINFOHEADER));
    std::vector<std::uint8_t> logical(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * picture.palette.size());
    auto* palette = reinterpret_cast<LOGPALETTE*>(logical.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = static_cast<WORD>(picture.palette.size());
    for (std::size_t i = 0; i < picture.palette.size(); ++i) {
      const auto [red, green, blue] = picture.palette[i];
      // The two structures order their channels differently: RGBQUAD starts with blue,
      // PALETTEENTRY with red.
      colours[i] = RGBQUAD{blue, green, red, 0};
      palette->palPalEntry[i] = PALETTEENTRY{red, green, blue, 0};
    }
    palette_ = GdiHandle<HPALETTE>(CreatePalette(palette));
  }
  width_ = picture.width;
  height_ = picture.height;
  pixels_ = std::move(picture.pixels);
}

void BannerBitmap::Paint(HDC dc) const {
  HPALETTE previousPalette = nullptr;
  if (palette_) {
    previousPalette = SelectPalette(dc, palette_.Get(), FALSE);
    RealizePalette(dc);
  }
  SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(width_), static_cast<DWORD>(height_), 0, 0, 0,
                    static_cast<UINT>(height_), pixels_.data(), reinterpret_cast<const BITMAPINFO*>(info_.data()),
                    DIB_RGB_COLORS);
  // Puts the old palette back, because palette_ must not stay selected in a device context when
  // its handle deletes it.
  if (previousPalette != nullptr) SelectPalette(dc, previousPalette, FALSE);
}

}  // namespace stelvaro
