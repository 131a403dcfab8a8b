// The banner decoded the same on every platform and processor: the digests
// below are those of the decode on Linux x86-64 with Debian's libjpeg-turbo;
// the Windows build (libjpeg-turbo from the same Debian source, under Wine)
// and the arm64 build (under qemu) must give the same pixels and palette.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "banner/banner_picture.h"

namespace stelvaro {
namespace {

std::vector<std::uint8_t> BannerFile() {
  std::ifstream file(STELVARO_RESOURCES_DIR "/banner.jpg", std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// FNV-1a over the rows (without their padding), then the palette.
std::uint64_t Digest(const BannerPicture& picture) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  auto add = [&hash](std::uint8_t byte) { hash = (hash ^ byte) * 0x100000001b3u; };
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * picture.bytesPerPixel;
  for (int y = 0; y < picture.height; ++y)
    for (std::size_t x = 0; x < rowBytes; ++x) add(picture.pixels[picture.stride * static_cast<std::size_t>(y) + x]);
  for (const auto& colour : picture.palette)
    for (std::uint8_t channel : colour) add(channel);
  return hash;
}

TEST(BannerPicture, DecodesToTheSamePixelsEverywhere) {
  const std::vector<std::uint8_t> bytes = BannerFile();
  ASSERT_FALSE(bytes.empty());
  const struct {
    int displayBitsPerPixel, bytesPerPixel;
    std::size_t paletteSize;
    std::uint64_t digest;
  } cases[] = {
      {24, 3, 0, 0xd8e5572befc1cf28u},
      {8, 1, 236, 0x91bffa542af920ceu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.displayBitsPerPixel);
    const BannerPicture picture = DecodeBannerPicture(bytes, c.displayBitsPerPixel);
    EXPECT_EQ(picture.width, 309);
    EXPECT_EQ(picture.height, 76);
    EXPECT_EQ(picture.bytesPerPixel, c.bytesPerPixel);
    EXPECT_EQ(picture.stride % kBannerRowAlignment, 0u);
    EXPECT_EQ(picture.palette.size(), c.paletteSize);
    EXPECT_EQ(Digest(picture), c.digest) << std::hex << Digest(picture);
  }
}

}  // namespace
}  // namespace stelvaro
