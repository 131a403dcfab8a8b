// The main window's banner (Image1) is a committed binary made by tools/make_banner. These
// checks read its markers directly, so a regenerated or hand-edited file that
// drifts from the required layout fails here rather than in someone's viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace stelvaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kBannerPath = std::string(STELVARO_RESOURCES_DIR) + "/banner.jpg";

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

unsigned Be16(const Bytes& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }
std::uint32_t Be32(const Bytes& b, std::size_t at) { return (std::uint32_t{Be16(b, at)} << 16) | Be16(b, at + 2); }
bool StartsWith(const Bytes& b, const char* prefix, std::size_t length) {
  return b.size() >= length && std::memcmp(b.data(), prefix, length) == 0;
}

struct Segment {
  int marker;
  Bytes payload;  // without the marker and its length field
};

// The file split at its markers: the header segments up to and including SOS,
// then the restart markers met in the entropy-coded data, and where EOI sits.
struct Layout {
  bool soi = false;
  std::vector<Segment> segments;
  std::vector<int> restarts;
  std::size_t eoiOffset = 0;
  std::string error;

  std::vector<const Segment*> All(int marker) const {
    std::vector<const Segment*> found;
    for (const Segment& s : segments)
      if (s.marker == marker) found.push_back(&s);
    return found;
  }
};

Layout Parse(const Bytes& file) {
  Layout layout;
  if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) {
    layout.error = "no SOI";
    return layout;
  }
  layout.soi = true;
  std::size_t at = 2;
  for (;;) {
    if (at + 4 > file.size() || file[at] != 0xFF) {
      layout.error = "bad marker at " + std::to_string(at);
      return layout;
    }
    const int marker = file[at + 1];
    const unsigned length = Be16(file, at + 2);
    if (length < 2 || at + 2 + length > file.size()) {
      layout.error = "segment overruns the file at " + std::to_string(at);
      return layout;
    }
    layout.segments.push_back({marker, Bytes(file.begin() + at + 4, file.begin() + at + 2 + length)});
    at += 2 + length;
    if (marker == 0xDA) break;  // SOS: entropy-coded data follows
  }
  for (; at + 1 < file.size(); ++at) {
    if (file[at] != 0xFF || file[at + 1] == 0x00) continue;  // data byte or stuffed 0xFF
    const int marker = file[at + 1];
    if (marker >= 0xD0 && marker <= 0xD7) {
      layout.restarts.push_back(marker - 0xD0);
    } else if (marker == 0xD9) {
      layout.eoiOffset = at;
      return layout;
    } else {
      layout.error = "unexpected marker in scan data at " + std::to_string(at);
      return layout;
    }
    ++at;
  }
  layout.error = "no EOI";
  return layout;
}

class BannerFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    file_ = new Bytes(ReadFile(kBannerPath));
    layout_ = new Layout(Parse(*file_));
  }
  static void TearDownTestSuite() {
    delete layout_;
    delete file_;
  }
  void SetUp() override {
    ASSERT_FALSE(file_->empty()) << "cannot read " << kBannerPath;
    ASSERT_EQ(layout_->error, "");
  }
  // The one segment of this kind, or a failure if there are none or several.
  static const Segment* Only(int marker) {
    const auto found = layout_->All(marker);
    EXPECT_EQ(found.size(), 1u) << "segments with marker 0x" << std::hex << marker;
    return found.size() == 1 ? found.front() : nullptr;
  }

  static Bytes* file_;
  static Layout* layout_;
};
Bytes* BannerFile::file_ = nullptr;
Layout* BannerFile::layout_ = nullptr;

TEST_F(BannerFile, IsExactly16KiBFromSoiToEoi) {
  EXPECT_EQ(file_->size(), 16384u);
  EXPECT_TRUE(layout_->soi);
  EXPECT_EQ(layout_->eoiOffset, file_->size() - 2) << "EOI must be the last two bytes";
}

TEST_F(BannerFile, StartsWithJfif102At96Dpi) {
  const Segment& app0 = layout_->segments.front();
  ASSERT_EQ(app0.marker, 0xE0) << "APP0 must follow SOI directly";
  ASSERT_GE(app0.payload.size(), 14u);
  EXPECT_TRUE(StartsWith(app0.payload, "JFIF\0", 5));
  EXPECT_EQ(app0.payload[5], 1);  // version 1.02
  EXPECT_EQ(app0.payload[6], 2);
  EXPECT_EQ(app0.payload[7], 1);  // units: dots per inch
  EXPECT_EQ(Be16(app0.payload, 8), 96u);
  EXPECT_EQ(Be16(app0.payload, 10), 96u);
}

TEST_F(BannerFile, IsBaseline309x76YCbCrWithQuarterSizeChroma) {
  // Any other start-of-frame (progressive, extended, lossless, arithmetic) is wrong.
  for (int sof : {0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF})
    EXPECT_TRUE(layout_->All(sof).empty()) << "unexpected SOF 0x" << std::hex << sof;
  const Segment* sof0 = Only(0xC0);
  ASSERT_NE(sof0, nullptr);
  const Bytes& f = sof0->payload;
  ASSERT_EQ(f.size(), 6u + 3 * 3);
  EXPECT_EQ(f[0], 8);           // bits per sample
  EXPECT_EQ(Be16(f, 1), 76u);   // height
  EXPECT_EQ(Be16(f, 3), 309u);  // width
  EXPECT_EQ(f[5], 3);           // components
  const int sampling[3] = {0x22, 0x11, 0x11};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(f[6 + 3 * c + 1], sampling[c]) << "component " << c;

  const Segment* sos = Only(0xDA);
  ASSERT_NE(sos, nullptr);
  EXPECT_EQ(sos->payload[0], 3) << "one interleaved scan holds all three components";
}

TEST_F(BannerFile, RestartsEveryTwentyMcus) {
  const Segment* dri = Only(0xDD);
  ASSERT_NE(dri, nullptr);
  ASSERT_EQ(dri->payload.size(), 2u);
  EXPECT_EQ(Be16(dri->payload, 0), 20u);
  // 16x16 MCUs: 20 across, 5 down; 100 MCUs in intervals of 20 need 4 markers,
  // numbered RST0, RST1, ... in turn.
  EXPECT_EQ(layout_->restarts, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(BannerFile, CarriesCommentPhotoshopIccAndAdobeSegments) {
  const Segment* com = Only(0xFE);
  ASSERT_NE(com, nullptr);
  EXPECT_TRUE(StartsWith(com->payload, "Stelvaro", 8));

  // APP13: signature, then 8BIM resource blocks that exactly fill the segment.
  const Segment* app13 = Only(0xED);
  ASSERT_NE(app13, nullptr);
  const Bytes& ps = app13->payload;
  ASSERT_TRUE(StartsWith(ps, "Photoshop 3.0\0", 14));
  std::size_t at = 14;
  int blocks = 0;
  while (at < ps.size()) {
    ASSERT_LE(at + 12, ps.size());
    ASSERT_EQ(std::memcmp(&ps[at], "8BIM", 4), 0) << "at " << at;
    const std::size_t nameLength = ps[at + 6];
    const std::size_t name = (1 + nameLength + 1) & ~std::size_t{1};  // Pascal string, even
    const std::size_t sizeAt = at + 6 + name;
    ASSERT_LE(sizeAt + 4, ps.size());
    const std::size_t data = Be32(ps, sizeAt);
    at = sizeAt + 4 + ((data + 1) & ~std::size_t{1});
    ++blocks;
  }
  EXPECT_EQ(at, ps.size()) << "resource blocks overrun the segment";
  EXPECT_GE(blocks, 1);

  // APP2: one ICC chunk holding a whole RGB display profile.
  const Segment* app2 = Only(0xE2);
  ASSERT_NE(app2, nullptr);
  const Bytes& icc = app2->payload;
  ASSERT_TRUE(StartsWith(icc, "ICC_PROFILE\0", 12));
  ASSERT_GE(icc.size(), 14u + 132);
  EXPECT_EQ(icc[12], 1) << "chunk number";
  EXPECT_EQ(icc[13], 1) << "chunk count";
  const Bytes profile(icc.begin() + 14, icc.end());
  EXPECT_EQ(Be32(profile, 0), profile.size()) << "declared profile size";
  EXPECT_EQ(std::memcmp(&profile[12], "mntrRGB XYZ ", 12), 0);
  EXPECT_EQ(std::memcmp(&profile[36], "acsp", 4), 0);
  // Every tag lies inside the profile.
  const std::uint32_t tags = Be32(profile, 128);
  ASSERT_LE(132 + 12 * std::size_t{tags}, profile.size());
  for (std::uint32_t t = 0; t < tags; ++t) {
    const std::size_t entry = 132 + 12 * t;
    EXPECT_LE(std::size_t{Be32(profile, entry + 4)} + Be32(profile, entry + 8), profile.size()) << "tag " << t;
  }

  // APP14: Adobe, transform 1 (the samples are YCbCr).
  const Segment* app14 = Only(0xEE);
  ASSERT_NE(app14, nullptr);
  ASSERT_EQ(app14->payload.size(), 12u);
  EXPECT_TRUE(StartsWith(app14->payload, "Adobe", 5));
  EXPECT_EQ(app14->payload[11], 1);
}

// libjpeg's error handler must not return; jump back out of the decoder instead.
struct DecodeErrors {
  jpeg_error_mgr mgr;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};
void OnFatal(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<DecodeErrors*>(cinfo->err);
  errors->mgr.format_message(cinfo, errors->message);
  std::longjmp(errors->escape, 1);
}

struct Decoded {
  bool ok = false;
  std::string error;
  long warnings = 0;
  unsigned width = 0, height = 0;
  int components = 0;
  unsigned rows = 0;
  bool jfif = false, adobe = false;
  int adobeTransform = -1;
  unsigned iccLength = 0;
};

constexpr unsigned kWidth = 309, kHeight = 76;

// Kept free of C++ objects between setjmp and longjmp; the caller owns them.
// Pixels are read only when the picture has the expected size, RGB.
void DecodeInto(const Bytes& file, Decoded& out, Bytes& pixels) {
  jpeg_decompress_struct cinfo;
  DecodeErrors errors;
  cinfo.err = jpeg_std_error(&errors.mgr);
  errors.mgr.error_exit = OnFatal;
  errors.mgr.output_message = [](j_common_ptr) {};  // warnings are counted, not printed
  jpeg_create_decompress(&cinfo);
  if (setjmp(errors.escape)) {
    out.error = errors.message;
    jpeg_destroy_decompress(&cinfo);
    return;
  }
  jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF);
  jpeg_read_header(&cinfo, TRUE);
  out.jfif = cinfo.saw_JFIF_marker;
  out.adobe = cinfo.saw_Adobe_marker;
  out.adobeTransform = cinfo.Adobe_transform;
  JOCTET* icc = nullptr;
  unsigned int iccLength = 0;
  if (jpeg_read_icc_profile(&cinfo, &icc, &iccLength)) {
    out.iccLength = iccLength;
    std::free(icc);
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  out.width = cinfo.output_width;
  out.height = cinfo.output_height;
  out.components = cinfo.output_components;
  if (pixels.size() == std::size_t{cinfo.output_width} * cinfo.output_height * cinfo.output_components) {
    while (cinfo.output_scanline < cinfo.output_height) {
      JSAMPROW rows[1] = {pixels.data() + std::size_t{cinfo.output_scanline} * cinfo.output_width * 3};
      out.rows += jpeg_read_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_decompress(&cinfo);
  }
  out.warnings = errors.mgr.num_warnings;
  jpeg_destroy_decompress(&cinfo);
  out.ok = true;
}

TEST_F(BannerFile, LibjpegDecodesItCleanly) {
  Decoded d;
  Bytes pixels(kWidth * kHeight * 3);
  DecodeInto(*file_, d, pixels);
  ASSERT_TRUE(d.ok) << d.error;
  EXPECT_EQ(d.warnings, 0);
  EXPECT_EQ(d.width, 309u);
  EXPECT_EQ(d.height, 76u);
  EXPECT_EQ(d.components, 3);
  EXPECT_EQ(d.rows, 76u);
  EXPECT_TRUE(d.jfif);
  EXPECT_TRUE(d.adobe);
  EXPECT_EQ(d.adobeTransform, 1);
  EXPECT_GT(d.iccLength, 128u) << "libjpeg should reassemble the ICC profile";
}

// FNV-1a, 64 bits: enough to tell two decodes of the same file apart.
std::uint64_t Fingerprint(const Bytes& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3u;
  return hash;
}

// Every pixel as the Linux build decodes it with Debian's libjpeg-turbo; the
// Windows build, linked with its own copy built from the same sources, must
// show the very same picture.
TEST_F(BannerFile, DecodesToTheSamePixelsOnEverySystem) {
  Decoded d;
  Bytes pixels(kWidth * kHeight * 3);
  DecodeInto(*file_, d, pixels);
  ASSERT_EQ(d.rows, kHeight) << d.error;
  EXPECT_EQ(Fingerprint(pixels), 0xd8e5572befc1cf28u) << std::hex << Fingerprint(pixels);
}

// Not a pixel comparison, just the design: a dark strip with light lettering
// across the top and in both lower corners.
TEST_F(BannerFile, IsADarkStripWithLetteringWhereExpected) {
  Decoded d;
  Bytes pixels(kWidth * kHeight * 3);
  DecodeInto(*file_, d, pixels);
  ASSERT_EQ(d.rows, kHeight) << d.error;
  auto at = [&](unsigned x, unsigned y) { return &pixels[(std::size_t{y} * kWidth + x) * 3]; };
  auto luma = [&](unsigned x, unsigned y) {
    const std::uint8_t* p = at(x, y);
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
  };
  double sum = 0;
  for (unsigned y = 0; y < kHeight; ++y)
    for (unsigned x = 0; x < kWidth; ++x) sum += luma(x, y);
  EXPECT_LT(sum / (kWidth * kHeight), 80.0) << "mean brightness";

  struct Area {
    const char* name;
    unsigned x0, y0, x1, y1;
  };
  const Area areas[] = {
      {"slogan", 60, 0, 250, 18},
      {"left caption", 0, 62, 100, 76},
      {"right caption", 200, 62, 309, 76},
  };
  // A pixel counts as lettering when its brightest channel stands well above
  // the dark scene; the caption may be coloured, so luminance alone won't do.
  auto lit = [&](const Area& a) {
    int n = 0;
    for (unsigned y = a.y0; y < a.y1; ++y)
      for (unsigned x = a.x0; x < a.x1; ++x) {
        const std::uint8_t* p = at(x, y);
        n += std::max({p[0], p[1], p[2]}) > 150;
      }
    return n;
  };
  for (const Area& a : areas) EXPECT_GT(lit(a), 100) << a.name;
  EXPECT_LT(lit({"floor between the captions", 110, 64, 190, 76}), 30);
}

}  // namespace
}  // namespace stelvaro
