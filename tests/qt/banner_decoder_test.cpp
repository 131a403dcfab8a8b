// The banner as the Qt window decodes it: full colour as Qt's own reader
// gives it, the decoded picture as the window's image. Plus the display depth
// that chooses between full colour and a palette (the picture's own tests are
// in tests/banner).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "banner/banner_picture.h"
#include "qt/banner_decoder.h"
#include "qt/display_depth.h"

namespace stelvaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kBannerPath = std::string(STELVARO_RESOURCES_DIR) + "/banner.jpg";
constexpr int kWidth = 309, kHeight = 76;

const Bytes& BannerBytes() {
  static const Bytes bytes = [] {
    std::ifstream in(kBannerPath, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  return bytes;
}

const QImage& FullColour() {
  static const QImage image = DecodeBanner(BannerBytes(), 24);
  return image;
}

class BannerDecoder : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(BannerBytes().empty()) << "cannot read " << kBannerPath; }
};

// Qt's own JPEG reader runs the same libjpeg with the accurate integer IDCT
// and smooth upsampling, and ignores the ICC profile when reading pixels, so
// the two decodes must agree exactly. A fast IDCT or box upsampling would
// show as differences of a few levels; swapped channels or a wrong row
// stride as large ones.
TEST_F(BannerDecoder, FullColourMatchesQtsReaderPixelForPixel) {
  const QImage& ours = FullColour();
  ASSERT_EQ(ours.width(), kWidth);
  ASSERT_EQ(ours.height(), kHeight);
  EXPECT_EQ(ours.colorCount(), 0);
  EXPECT_TRUE(ours.format() == QImage::Format_RGB888 || ours.format() == QImage::Format_RGB32)
      << "format " << ours.format();

  const QImage qt(QString::fromStdString(kBannerPath));
  ASSERT_FALSE(qt.isNull()) << "Qt's JPEG plugin is missing";
  ASSERT_EQ(qt.size(), ours.size());
  int worst = 0, differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const QRgb a = ours.pixel(x, y), b = qt.pixel(x, y);
      const int d =
          std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      worst = std::max(worst, d);
      differing += d != 0;
    }
  EXPECT_EQ(worst, 0) << differing << " pixels differ";
}

// The window's image holds the decoded picture as it is: the same size, the
// palette as its colour table at 8 bits or fewer, every pixel the same.
TEST_F(BannerDecoder, TheImageIsThePictureDecodedForTheDisplay) {
  for (const int bits : {8, 24}) {
    SCOPED_TRACE(std::to_string(bits) + " bits");
    const BannerPicture picture = DecodeBannerPicture(BannerBytes(), bits);
    const QImage image = DecodeBanner(BannerBytes(), bits);
    ASSERT_EQ(image.size(), QSize(picture.width, picture.height));
    EXPECT_EQ(image.format() == QImage::Format_Indexed8, bits <= 8);
    EXPECT_EQ(static_cast<std::size_t>(image.colorCount()), picture.palette.size());
    int differing = 0;
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) {
        const std::size_t at = picture.stride * static_cast<std::size_t>(y) +
                               static_cast<std::size_t>(x) * static_cast<std::size_t>(picture.bytesPerPixel);
        const std::uint8_t* rgb =
            picture.bytesPerPixel == 1 ? picture.palette.at(picture.pixels[at]).data() : &picture.pixels[at];
        differing += image.pixel(x, y) != qRgb(rgb[0], rgb[1], rgb[2]);
      }
    EXPECT_EQ(differing, 0);
  }
}

class DisplayDepth : public ::testing::Test {
 protected:
  void TearDown() override { OverrideDisplayBitsPerPixel(0); }
};

TEST_F(DisplayDepth, OverrideWinsUntilCleared) {
  const int screen = DisplayBitsPerPixel();
  OverrideDisplayBitsPerPixel(8);
  EXPECT_EQ(DisplayBitsPerPixel(), 8);
  OverrideDisplayBitsPerPixel(16);
  EXPECT_EQ(DisplayBitsPerPixel(), 16);
  OverrideDisplayBitsPerPixel(0);
  EXPECT_EQ(DisplayBitsPerPixel(), screen);
  for (const int bad : {-1, 33}) EXPECT_THROW(OverrideDisplayBitsPerPixel(bad), std::invalid_argument) << bad;
  EXPECT_EQ(DisplayBitsPerPixel(), screen) << "a refused override must leave the depth alone";
}

// The depth is cached for the life of the process, so each of these runs in
// a process of its own, where the first call is really the first. The
// offscreen platform reports 32 bits, which tells it apart from the 24 used
// when there is no screen. The child reports through its exit code.

// Runs a QGuiApplication on the offscreen platform for the duration of use(screenDepth).
template <typename Use>
void WithApplication(Use use) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "banner_decoder_test";
  char* argv[] = {name, nullptr};
  const QGuiApplication app(argc, argv);
  use(QGuiApplication::primaryScreen()->depth());
}

[[noreturn]] void AskWithTheScreenThenWithout() {
  int screen = 0, first = 0;
  WithApplication([&](int depth) {
    screen = depth;
    first = DisplayBitsPerPixel();
  });
  const int afterTheScreenIsGone = DisplayBitsPerPixel();
  std::fprintf(stderr, "screen %d, first %d, after %d\n", screen, first, afterTheScreenIsGone);
  std::exit(first == screen && afterTheScreenIsGone == screen && screen != 24 ? 0 : 1);
}

[[noreturn]] void AskWithoutTheScreenThenWith() {
  const int first = DisplayBitsPerPixel();
  int screen = 0, later = 0;
  WithApplication([&](int depth) {
    screen = depth;
    later = DisplayBitsPerPixel();
  });
  std::fprintf(stderr, "first %d, screen %d, later %d\n", first, screen, later);
  std::exit(first == 24 && later == 24 && screen != 24 ? 0 : 1);
}

class DisplayDepthDeathTest : public ::testing::Test {
 protected:
  // A fresh process, not a fork that would inherit this one's cached depth.
  // Under a user-mode emulator the program cannot be started anew (the kernel
  // does not know its processor); there CTest runs each test in a process of
  // its own, which has asked for no depth yet, so a fork starts as fresh.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, std::getenv("STELVARO_EMULATED") ? "fast" : "threadsafe"); }
};

TEST_F(DisplayDepthDeathTest, FirstCallTakesThePrimaryScreensDepthForGood) {
  EXPECT_EXIT(AskWithTheScreenThenWithout(), ::testing::ExitedWithCode(0), "");
}

TEST_F(DisplayDepthDeathTest, WithoutAScreenItIs24ForGood) {
  EXPECT_EXIT(AskWithoutTheScreenThenWith(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace stelvaro
