// The banner as the window decodes it: full colour on ordinary displays, a
// dithered palette picture on 8-bit ones, and an exception for any damaged
// file. Plus the display depth that chooses between the two.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>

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

// The full-colour decode the palette picture is judged against.
const QImage& FullColour() {
  static const QImage image = DecodeBanner(BannerBytes(), 24);
  return image;
}

int Distance2(QRgb a, QRgb b) {
  const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
  return r * r + g * g + bl * bl;
}

int SumOfChannelDifferences(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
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

TEST_F(BannerDecoder, PaletteOnlyAtEightBitsOrFewer) {
  struct Case {
    int bits;
    bool palette;
  };
  for (const Case c : {Case{1, true}, {4, true}, {8, true}, {9, false}, {16, false}, {24, false}, {32, false}}) {
    SCOPED_TRACE(std::to_string(c.bits) + " bits");
    const QImage image = DecodeBanner(BannerBytes(), c.bits);
    EXPECT_EQ(image.size(), QSize(kWidth, kHeight));
    EXPECT_EQ(image.format() == QImage::Format_Indexed8, c.palette);
  }
}

TEST_F(BannerDecoder, PalettePictureKeepsTo236ColoursAndLooksTheSame) {
  const QImage image = DecodeBanner(BannerBytes(), 8);
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
  // The picture has thousands of colours; a table this small or smaller than
  // a few dozen would mean the palette was not chosen for it.
  EXPECT_LE(image.colorCount(), 236);
  EXPECT_GT(image.colorCount(), 64);

  QSet<int> indices;
  QSet<QRgb> colours;
  long long difference = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const int index = image.pixelIndex(x, y);
      ASSERT_LT(index, image.colorCount()) << "at " << x << "," << y;
      indices.insert(index);
      colours.insert(image.pixel(x, y));
      difference += SumOfChannelDifferences(image.pixel(x, y), FullColour().pixel(x, y));
    }
  EXPECT_LE(colours.size(), 236);
  EXPECT_GT(indices.size(), 64);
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
TEST_F(BannerDecoder, PalettePictureIsDithered) {
  const QImage image = DecodeBanner(BannerBytes(), 8);
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  const QImage& original = FullColour();
  const QList<QRgb> table = image.colorTable();

  std::vector<int> nearest(std::size_t{kWidth} * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const QRgb o = original.pixel(x, y);
      const auto best = std::min_element(table.begin(), table.end(),
                                         [&](QRgb a, QRgb b) { return Distance2(o, a) < Distance2(o, b); });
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
          const QRgb op = original.pixel(x, y), dp = image.pixel(x, y), np = nearestColour(x, y);
          o[0] += qRed(op), o[1] += qGreen(op), o[2] += qBlue(op);
          d[0] += qRed(dp), d[1] += qGreen(dp), d[2] += qBlue(dp);
          n[0] += qRed(np), n[1] += qGreen(np), n[2] += qBlue(np);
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
      if (Distance2(original.pixel(x, y), original.pixel(x + 1, y)) > 3) continue;  // an edge
      ++smoothPairs;
      ditheredChanges += image.pixelIndex(x, y) != image.pixelIndex(x + 1, y);
      nearestChanges += nearest[std::size_t(y) * kWidth + x] != nearest[std::size_t(y) * kWidth + x + 1];
    }
  ASSERT_GT(smoothPairs, 1000);
  EXPECT_GT(ditheredChanges, 2 * nearestChanges) << "of " << smoothPairs << " smooth neighbour pairs";
}

// Each damage below is one that libjpeg would either refuse outright or paper
// over with a warning and a grey or shifted picture; both must throw, with
// libjpeg's own explanation, on both the full-colour and the palette path
// (which read the data at different stages).
TEST_F(BannerDecoder, DamagedFilesThrowWithTheDecodersMessage) {
  const Bytes& good = BannerBytes();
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
        const QImage image = DecodeBanner(c.bytes, bits);
        ADD_FAILURE() << "decoded to a " << image.width() << "x" << image.height() << " picture";
      } catch (const std::runtime_error& e) {
        EXPECT_NE(std::strstr(e.what(), c.message), nullptr) << e.what();
      }
    }
}

TEST_F(BannerDecoder, DepthBelowOneBitIsRejected) {
  EXPECT_THROW(DecodeBanner(BannerBytes(), 0), std::invalid_argument);
  EXPECT_THROW(DecodeBanner(BannerBytes(), -24), std::invalid_argument);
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
