#pragma once
// The banner picture, decoded the way the window has always shown it: full
// size, integer DCT, smooth chroma upsampling, no colour management. On a
// palette display (8 bits per pixel or fewer) the picture gets its own
// 236-colour palette with Floyd-Steinberg dithering, leaving the rest of a
// 256-entry system palette to the desktop. Each front end turns the result
// into its own kind of image.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stelvaro {

// Rows start on 4-byte boundaries, as both a QImage and a Windows DIB want.
inline constexpr std::size_t kBannerRowAlignment = 4;

struct BannerPicture {
  int width = 0, height = 0;
  int bytesPerPixel = 3;   // 3: red, green, blue; 1: an index into `palette`
  std::size_t stride = 0;  // bytes from one row to the next, top row first
  std::vector<std::uint8_t> pixels;
  std::vector<std::array<std::uint8_t, 3>> palette;  // red, green, blue; only for indexed pictures
};

// Decodes a baseline or progressive JPEG held in memory: in full colour for a
// display of more than 8 bits per pixel, else indexed with the palette chosen
// for this picture (at most 236 entries).
// Throws std::invalid_argument for a depth below 1, and std::runtime_error
// carrying the decoder's message for data that is not a whole, intact JPEG:
// corrupt-data warnings count as failures, so there is never a half picture.
BannerPicture DecodeBannerPicture(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel);

}  // namespace stelvaro
