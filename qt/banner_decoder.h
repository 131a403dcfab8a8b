#pragma once
// The banner picture, decoded the way the window has always shown it: full
// size, integer DCT, smooth chroma upsampling, no colour management. On a
// palette display (8 bits per pixel or fewer) the picture gets its own
// 236-colour palette with Floyd-Steinberg dithering, leaving the rest of a
// 256-entry system palette to the desktop.

#include <QImage>

#include <cstdint>
#include <span>

namespace stelvaro {

// Decodes a baseline or progressive JPEG held in memory.
//  displayBitsPerPixel > 8:  a QImage::Format_RGB888 image, colours untouched.
//  displayBitsPerPixel <= 8: a QImage::Format_Indexed8 image whose colour table
//                            is the palette chosen for this picture (at most
//                            236 entries).
// Throws std::invalid_argument for a depth below 1, and std::runtime_error
// carrying the decoder's message for data that is not a whole, intact JPEG:
// corrupt-data warnings count as failures, so there is never a half picture.
QImage DecodeBanner(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel);

}  // namespace stelvaro
