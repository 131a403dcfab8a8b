// The window icon is a committed 16-colour .ico made by tools/make_icons.py,
// alongside PNG and SVG copies for desktop launchers. The .ico is decoded by
// hand here, so a layout slip (mask missing, rows the wrong way up, wrong
// palette) shows even where an image library would quietly cope.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace stelvaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kIconsDir = std::string(STELVARO_RESOURCES_DIR) + "/icons";

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned Le16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at) | (std::uint32_t{Le16(b, at + 2)} << 16); }
std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3];
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// The standard Windows 16-colour palette, in index order.
constexpr std::array<Rgb, 16> kVgaPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};
constexpr int kRed = 9;

constexpr int kSide = 32;
constexpr std::size_t kDirSize = 6 + 16;
constexpr std::size_t kHeaderSize = 40;
constexpr std::size_t kPaletteSize = 16 * 4;
constexpr std::size_t kColourPlaneSize = kSide * kSide / 2;  // 4 bits a pixel, rows already 32-bit aligned
constexpr std::size_t kMaskSize = kSide * 4;                 // 1 bit a pixel, rows padded to 32 bits

class IconFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ico_ = ReadFile(kIconsDir + "/stelvaro.ico");
    ASSERT_GE(ico_.size(), kDirSize) << "cannot read stelvaro.ico";
  }
  std::size_t ImageOffset() const { return Le32(ico_, 6 + 12); }
  // (x, y) with y counted from the top; both planes are stored bottom row first.
  int Index(int x, int y) const {
    const std::size_t row = ImageOffset() + kHeaderSize + kPaletteSize + (kSide - 1 - y) * (kSide / 2);
    const std::uint8_t pair = ico_.at(row + x / 2);
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
  }
  bool Transparent(int x, int y) const {
    const std::size_t row = ImageOffset() + kHeaderSize + kPaletteSize + kColourPlaneSize + (kSide - 1 - y) * 4;
    return (ico_.at(row + x / 8) >> (7 - x % 8)) & 1;
  }
  Rgb PaletteEntry(int i) const {
    const std::size_t at = ImageOffset() + kHeaderSize + 4 * i;  // stored blue, green, red, 0
    return {ico_[at + 2], ico_[at + 1], ico_[at]};
  }

  Bytes ico_;
};

TEST_F(IconFile, HoldsOne32x32SixteenColourImageWithMask) {
  EXPECT_EQ(Le16(ico_, 0), 0u);  // reserved
  EXPECT_EQ(Le16(ico_, 2), 1u);  // icon, not cursor
  ASSERT_EQ(Le16(ico_, 4), 1u) << "image count";

  EXPECT_EQ(ico_[6], kSide);
  EXPECT_EQ(ico_[7], kSide);
  EXPECT_EQ(ico_[8], 16) << "colour count";
  EXPECT_EQ(Le16(ico_, 6 + 6), 4u) << "bits per pixel in the directory";
  const std::uint32_t bytes = Le32(ico_, 6 + 8);
  EXPECT_EQ(ImageOffset(), kDirSize);
  EXPECT_EQ(ImageOffset() + bytes, ico_.size()) << "image runs to the end of the file";
  ASSERT_EQ(bytes, kHeaderSize + kPaletteSize + kColourPlaneSize + kMaskSize)
      << "colour plane and AND mask must both be there";

  const std::size_t h = ImageOffset();
  EXPECT_EQ(Le32(ico_, h), kHeaderSize) << "BITMAPINFOHEADER";
  EXPECT_EQ(static_cast<std::int32_t>(Le32(ico_, h + 4)), kSide);
  EXPECT_EQ(static_cast<std::int32_t>(Le32(ico_, h + 8)), 2 * kSide) << "height covers colour plane and mask";
  EXPECT_EQ(Le16(ico_, h + 12), 1u) << "planes";
  EXPECT_EQ(Le16(ico_, h + 14), 4u) << "bits per pixel";
  EXPECT_EQ(Le32(ico_, h + 16), 0u) << "uncompressed";
  const std::uint32_t used = Le32(ico_, h + 32);
  EXPECT_TRUE(used == 0 || used == 16) << "palette entries: " << used;

  for (int i = 0; i < 16; ++i) EXPECT_EQ(PaletteEntry(i), kVgaPalette[i]) << "palette entry " << i;
}

TEST_F(IconFile, RedLetteringOnTransparentGround) {
  ASSERT_EQ(ico_.size(), kDirSize + kHeaderSize + kPaletteSize + kColourPlaneSize + kMaskSize);
  const std::pair<int, int> corners[] = {{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}};
  for (const auto& [x, y] : corners) EXPECT_TRUE(Transparent(x, y)) << "corner " << x << "," << y;

  int red = 0, opaque = 0;
  std::vector<bool> rowHasInk(kSide, false);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int index = Index(x, y);
      if (Transparent(x, y)) {
        // Old renderers AND the mask then XOR the colours: only black leaves
        // the background untouched.
        EXPECT_EQ(index, 0) << "transparent pixel " << x << "," << y << " is not black";
        continue;
      }
      ++opaque;
      rowHasInk[y] = true;
      red += index == kRed;
      const Rgb c = kVgaPalette[index];
      EXPECT_TRUE(c.r > 0 && c.g == 0 && c.b == 0) << "opaque pixel " << x << "," << y << " is not a red";
    }
  EXPECT_GT(red, opaque / 2) << "the lettering is mostly palette red";
  // Light from the top left: every darker pixel is shadow cast down and right
  // of the lettering. Catches a picture stored the wrong way up or mirrored.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (!Transparent(x, y) && Index(x, y) != kRed) {
        EXPECT_TRUE(x > 0 && y > 0 && !Transparent(x - 1, y - 1) && Index(x - 1, y - 1) == kRed)
            << "shadow pixel " << x << "," << y << " has no lettering up-left of it";
      }
  EXPECT_LT(opaque, kSide * kSide / 2) << "the ground is mostly transparent";

  // Two lines of lettering (name above version): ink, a clear gap, ink again.
  int bands = 0;
  for (int y = 0; y < kSide; ++y) bands += rowHasInk[y] && (y == 0 || !rowHasInk[y - 1]);
  EXPECT_EQ(bands, 2);
}

// Launcher copies: each PNG is square RGBA at its folder's size, and the SVG
// is there to scale.
TEST(IconFiles, HicolorThemeCopiesHaveTheirSizes) {
  for (const int size : {32, 48, 128}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(name);
    const Bytes png = ReadFile(kIconsDir + "/hicolor/" + name + "/apps/org.stelvaro.Stelvaro.png");
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(png, 16), static_cast<std::uint32_t>(size));
    EXPECT_EQ(Be32(png, 20), static_cast<std::uint32_t>(size));
    EXPECT_EQ(png[24], 8) << "bit depth";
    EXPECT_EQ(png[25], 6) << "colour type RGBA";
  }
  const Bytes svg = ReadFile(kIconsDir + "/hicolor/scalable/apps/org.stelvaro.Stelvaro.svg");
  const std::string text(svg.begin(), svg.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 32 32\""), std::string::npos);
  EXPECT_NE(text.find("<rect"), std::string::npos);
}

// The page's copies, for installing it: square palette PNGs at the sizes its
// manifest and page name them by.
TEST(IconFiles, PageCopiesHaveTheirSizes) {
  const std::vector<std::pair<std::string, std::uint32_t>> cases = {
      {"stelvaro-192.png", 192},
      {"stelvaro-512.png", 512},
      {"stelvaro-maskable-512.png", 512},
      {"apple-touch-icon.png", 180},
  };
  for (const auto& [name, size] : cases) {
    SCOPED_TRACE(name);
    const Bytes png = ReadFile(kIconsDir + "/web/" + name);
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(png, 16), size);
    EXPECT_EQ(Be32(png, 20), size);
    EXPECT_EQ(png[25], 3) << "colour type palette";
  }
}

}  // namespace
}  // namespace stelvaro
