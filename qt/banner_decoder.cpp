/*
 * Turns the decoded banner into a QImage, either indexed with its palette as the colour table or
 * plain RGB. The pixels are copied, so the image outlives the decoded buffer.
 */
#include "qt/banner_decoder.h"

#include <QList>
#include <QRgb>
#include <cstring>
#include <stdexcept>
#include <string>

#include "banner/banner_picture.h"

namespace stelvaro {

QImage DecodeBanner(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel) {
  const BannerPicture picture = DecodeBannerPicture(jpegBytes, displayBitsPerPixel);
  const bool indexed = picture.bytesPerPixel == 1;
  QImage image(picture.width, picture.height, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB888);
  if (image.isNull())
    throw std::runtime_error("cannot decode the banner: no memory for a " + std::to_string(picture.width) + " x " +
                             std::to_string(picture.height) + " picture");
  if (indexed) {
    QList<QRgb> table;
    table.reserve(static_cast<qsizetype>(picture.palette.size()));
    for (const auto& [red, green, blue] : picture.palette) table.append(qRgb(red, green, blue));
    image.setColorTable(table);
  }
  // Rows are copied one by one because QImage pads each to a multiple of 4 bytes: at width 5, RGB
  // needs 15 bytes but occupies 16.
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * picture.bytesPerPixel;
  for (int y = 0; y < picture.height; ++y)
    std::memcpy(image.scanLine(y), picture.pixels.data() + picture.stride * static_cast<std::size_t>(y), rowBytes);
  return image;
}

}  // namespace stelvaro
