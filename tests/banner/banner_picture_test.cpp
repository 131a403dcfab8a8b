// The banner decoded the same on every platform and processor: the digests
// below are those of the decode on Linux x86-64 with Debian's libjpeg-turbo;
// the Windows build (libjpeg-turbo from the same Debian source, under Wine)
// and the arm64 build (under qemu) must give the same pixels and palette.
// Then the palette picture for displays of 8 bits or fewer, and an exception
// for any damaged file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "banner/banner_picture.h"

namespace stelvaro {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

const Bytes& BannerBytes() {
  static const Bytes bytes = [] {
    std::ifstream file(STELVARO_RESOURCES_DIR "/banner.jpg", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

// A pixel's colour, through the palette for an indexed picture.
Rgb PixelAt(const BannerPicture& picture, int x, int y) {
  const std::size_t at = picture.stride * static_cast<std::size_t>(y) +
                         static_cast<std::size_t>(x) * static_cast<std::size_t>(picture.bytesPerPixel);
  if (picture.bytesPerPixel == 1) return picture.palette.at(picture.pixels[at]);
  return {picture.pixels[at], picture.pixels[at + 1], picture.pixels[at + 2]};
}

std::uint8_t IndexAt(const BannerPicture& picture, int x, int y) {
  return picture.pixels[picture.stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x)];
}

int Distance2(Rgb a, Rgb b) {
  int sum = 0;
  for (std::size_t c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
  return sum;
}

int SumOfChannelDifferences(Rgb a, Rgb b) {
  int sum = 0;
  for (std::size_t c = 0; c < 3; ++c) sum += std::abs(a[c] - b[c]);
  return sum;
}

// The full-colour decode the palette picture is judged against.
const BannerPicture& FullColour() {
  static const BannerPicture picture = DecodeBannerPicture(BannerBytes(), 24);
  return picture;
}

constexpr int kWidth = 309, kHeight = 76;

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
  const Bytes& bytes = BannerBytes();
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
    EXPECT_EQ(picture.width, kWidth);
    EXPECT_EQ(picture.height, kHeight);
    EXPECT_EQ(picture.bytesPerPixel, c.bytesPerPixel);
    EXPECT_EQ(picture.stride % kBannerRowAlignment, 0u);
    EXPECT_EQ(picture.palette.size(), c.paletteSize);
    EXPECT_EQ(Digest(picture), c.digest) << std::hex << Digest(picture);
  }
}

TEST(BannerPicture, PaletteOnlyAtEightBitsOrFewer) {
  for (const int bits : {1, 4, 8, 9, 16, 24, 32}) {
    SCOPED_TRACE(std::to_string(bits) + " bits");
    const BannerPicture picture = DecodeBannerPicture(BannerBytes(), bits);
    EXPECT_EQ(picture.width, kWidth);
    EXPECT_EQ(picture.height, kHeight);
    EXPECT_EQ(picture.bytesPerPixel, bits <= 8 ? 1 : 3);
    EXPECT_EQ(picture.palette.empty(), bits > 8);
  }
}

TEST(BannerPicture, DepthBelowOneBitIsRejected) {
  EXPECT_THROW(DecodeBannerPicture(BannerBytes(), 0), std::invalid_argument);
  EXPECT_THROW(DecodeBannerPicture(BannerBytes(), -24), std::invalid_argument);
}

TEST(BannerPicture, PalettePictureKeepsTo236ColoursAndLooksTheSame) {
  const BannerPicture picture = DecodeBannerPicture(BannerBytes(), 8);
  ASSERT_EQ(picture.bytesPerPixel, 1);
  // The picture has thousands of colours; a table this small or smaller than
  // a few dozen would mean the palette was not chosen for it.
  EXPECT_LE(picture.palette.size(), 236U);
  EXPECT_GT(picture.palette.size(), 64U);

  std::set<std::uint8_t> indices;
  std::set<Rgb> colours;
  long long difference = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      ASSERT_LT(IndexAt(picture, x, y), picture.palette.size()) << "at " << x << "," << y;
      indices.insert(IndexAt(picture, x, y));
      colours.insert(PixelAt(picture, x, y));
      difference += SumOfChannelDifferences(PixelAt(picture, x, y), PixelAt(FullColour(), x, y));
    }
  EXPECT_LE(colours.size(), 236U);
  EXPECT_GT(indices.size(), 64U);
  // Measured: 2.77 levels per channel on average. A palette in the wrong
  // channel order or rows out of place lands in the tens.
  EXPECT_LT(double(difference) / (3.0 * kWidth * kHeight), 4.0);
}

// Error diffusion trades per-pixel accuracy for local accuracy: compared with
// simply painting every pixel in its nearest palette colour, the dithered
// picture's 8x8 block averages are closer to the original, and in smooth
// areas neighbours alternate between entries far more often. Measured on
// this banner: block error 0.38 against 0.60 for the nearest colours (0.95
// undithered), alternation 49% against 15% (15% undithered).
TEST(BannerPicture, PalettePictureIsDithered) {
  const BannerPicture image = DecodeBannerPicture(BannerBytes(), 8);
  ASSERT_EQ(image.bytesPerPixel, 1);
  const BannerPicture& original = FullColour();
  const std::vector<Rgb>& table = image.palette;

  std::vector<int> nearest(std::size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Rgb o = PixelAt(original, x, y);
      const auto best =
          std::min_element(table.begin(), table.end(), [&](Rgb a, Rgb b) { return Distance2(o, a) < Distance2(o, b); });
      nearest[std::size_t(y) * kWidth + x] = int(best - table.begin());
    }
  const auto nearestColour = [&](int x, int y) { return table[nearest[std::size_t(y) * kWidth + x]]; };

  constexpr int kBlock = 8;
  double ditheredBlockError = 0, nearestBlockError = 0;
  for (int by = 0; by + kBlock <= kHeight; by += kBlock)
    for (int bx = 0; bx + kBlock <= kWidth; bx += kBlock) {
      int o[3] = {}, d[3] = {}, n[3] = {};
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          const Rgb op = PixelAt(original, x, y), dp = PixelAt(image, x, y), np = nearestColour(x, y);
          for (std::size_t c = 0; c < 3; ++c) o[c] += op[c], d[c] += dp[c], n[c] += np[c];
        }
      for (int c = 0; c < 3; ++c) {
        ditheredBlockError += std::abs(o[c] - d[c]);
        nearestBlockError += std::abs(o[c] - n[c]);
      }
    }
  EXPECT_LT(ditheredBlockError, 0.8 * nearestBlockError);

  int smoothPairs = 0, ditheredChanges = 0, nearestChanges = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x + 1 < kWidth; ++x) {
      if (Distance2(PixelAt(original, x, y), PixelAt(original, x + 1, y)) > 3) continue;  // an edge
      ++smoothPairs;
      ditheredChanges += IndexAt(image, x, y) != IndexAt(image, x + 1, y);
      nearestChanges += nearest[std::size_t(y) * kWidth + x] != nearest[std::size_t(y) * kWidth + x + 1];
    }
  ASSERT_GT(smoothPairs, 1000);
  EXPECT_GT(ditheredChanges, 2 * nearestChanges) << "of " << smoothPairs << " smooth neighbour pairs";
}

// Each damage below is one that libjpeg would either refuse outright or paper
// over with a warning and a grey or shifted picture; both must throw, with
// libjpeg's own explanation, on both the full-colour and the palette path
// (which read the data at different stages).
TEST(BannerPicture, DamagedFilesThrowWithTheDecodersMessage) {
  const Bytes& good = BannerBytes();
  ASSERT_FALSE(good.empty());
  const auto segmentAt = [&](std::uint8_t marker) {  // offset of a header segment's marker
    std::size_t at = 2;
    while (at + 4 <= good.size() && good[at] == 0xFF && good[at + 1] != marker && good[at + 1] != 0xDA)
      at += 2 + (std::size_t{good[at + 2]} << 8 | good[at + 3]);
    if (at + 4 > good.size() || good[at + 1] != marker) throw std::logic_error("no such segment");
    return at;
  };
  const auto damaged = [&](auto change) {
    Bytes copy = good;
    change(copy);
    return copy;
  };

  struct Case {
    const char* name;
    Bytes bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty", {}, "Empty input file"},
      {"cut in the scan data", Bytes(good.begin(), good.begin() + 8000), "Premature end of JPEG file"},
      {"only the end marker missing", Bytes(good.begin(), good.end() - 2), "Premature end of JPEG file"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 1000), "Premature end of JPEG file"},
      {"not a JPEG at all", damaged([](Bytes& b) { std::fill_n(b.begin(), 64, 0x55); }), "Not a JPEG file"},
      {"garbage over the first header segment", damaged([](Bytes& b) { std::fill_n(b.begin() + 2, 16, 0x55); }),
       "extraneous bytes"},
      {"zero width", damaged([&](Bytes& b) {
         const std::size_t sof = segmentAt(0xC0);
         b[sof + 7] = b[sof + 8] = 0;  // after marker, length, precision, height
       }),
       "Empty JPEG image"},
      {"restart marker out of sequence", damaged([](Bytes& b) {
         const std::uint8_t rst1[] = {0xFF, 0xD1};
         const auto at = std::find_end(b.begin(), b.end(), std::begin(rst1), std::end(rst1));
         ASSERT_NE(at, b.end());
         at[1] = 0xD5;
       }),
       "instead of RST1"},
  };
  for (const Case& c : cases)
    for (const int bits : {24, 8}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(bits) + " bits");
      try {
        const BannerPicture picture = DecodeBannerPicture(c.bytes, bits);
        ADD_FAILURE() << "decoded to a " << picture.width << "x" << picture.height << " picture";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::strstr(e.what(), c.message), nullptr) << e.what();
      }
    }
}

}  // namespace
}  // namespace stelvaro
