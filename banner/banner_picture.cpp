#include "banner/banner_picture.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h expects FILE to be declared already
#include <stdexcept>
#include <string>

#include <jpeglib.h>

// libjpeg is C: its default error handler calls exit(), and a C++ exception
// must not travel through its frames. Failures therefore leave libjpeg by
// longjmp, back to a small stage function that called setjmp; only once
// that stage has returned is the failure turned into an exception.

namespace {

// Everything the callbacks reach, trivially destructible so that a longjmp
// across it skips no clean-up.
struct ErrorTrap {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  char message[JMSG_LENGTH_MAX];
};

}  // namespace

extern "C" {

// A fatal error: keep libjpeg's own text and return to the running stage.
static void StelvaroJpegErrorExit(j_common_ptr info) {
  auto* trap = static_cast<ErrorTrap*>(info->client_data);
  info->err->format_message(info, trap->message);
  std::longjmp(trap->escape, 1);
}

// A warning (level -1) means corrupt data that libjpeg would paper over with
// grey or repeated rows; the banner must be whole or not at all. Levels 0 and
// up are progress traces, of no use to the window.
static void StelvaroJpegEmitMessage(j_common_ptr info, int level) {
  if (level < 0) info->err->error_exit(info);
}

}  // extern "C"

namespace stelvaro {
namespace {

// A 256-entry system palette keeps 20 entries for the desktop's own colours.
constexpr int kPaletteColours = 236;

struct Decompression {
  jpeg_decompress_struct info;
  ErrorTrap trap;
  bool created;
};

// The stages. Each calls setjmp first and holds nothing with a destructor,
// nor any local it reads after a jump. They return false when libjpeg
// failed, with its message in the trap.

bool Create(Decompression& d) {
  d.info.err = jpeg_std_error(&d.trap.manager);
  d.trap.manager.error_exit = StelvaroJpegErrorExit;
  d.trap.manager.emit_message = StelvaroJpegEmitMessage;
  d.info.client_data = &d.trap;  // kept by jpeg_create_decompress, like err
  if (setjmp(d.trap.escape)) return false;
  jpeg_create_decompress(&d.info);
  d.created = true;
  return true;
}

bool Start(Decompression& d, std::span<const std::uint8_t> bytes, bool toPalette) {
  if (setjmp(d.trap.escape)) return false;
  jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  // No jpeg_save_markers: the ICC profile, comment and Photoshop data are
  // skipped unread, so the colours are the file's numbers as they stand.
  jpeg_read_header(&d.info, TRUE);
  d.info.scale_num = 1;
  d.info.scale_denom = 1;
  d.info.out_color_space = JCS_RGB;
  d.info.dct_method = JDCT_ISLOW;
  d.info.do_fancy_upsampling = TRUE;
  d.info.do_block_smoothing = TRUE;
  d.info.buffered_image = FALSE;
  d.info.quantize_colors = toPalette ? TRUE : FALSE;
  if (toPalette) {
    d.info.two_pass_quantize = TRUE;
    d.info.dither_mode = JDITHER_FS;
    d.info.desired_number_of_colors = kPaletteColours;
    d.info.colormap = nullptr;  // let libjpeg choose one for this picture
  }
  // With two-pass quantization this reads the whole picture once to choose
  // the palette, so most corrupt-data failures surface here.
  jpeg_start_decompress(&d.info);
  return true;
}

bool ReadRows(Decompression& d, std::uint8_t* top, std::size_t stride) {
  if (setjmp(d.trap.escape)) return false;
  while (d.info.output_scanline < d.info.output_height) {
    JSAMPROW row = top + stride * d.info.output_scanline;
    if (jpeg_read_scanlines(&d.info, &row, 1) != 1) {
      // Cannot happen with an in-memory source, which never suspends; refuse
      // rather than spin.
      std::snprintf(d.trap.message, sizeof d.trap.message, "the decoder returned no row");
      return false;
    }
  }
  jpeg_finish_decompress(&d.info);
  return true;
}

// Owns the decompression object; destroys it on every way out.
class Decoder {
 public:
  Decoder() {
    if (!Create(d_)) Fail();
  }
  ~Decoder() { Destroy(); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  Decompression& operator*() { return d_; }
  const jpeg_decompress_struct& Info() const { return d_.info; }

  // The object goes before the exception leaves, whoever catches it.
  [[noreturn]] void Fail() {
    std::string message = std::string("cannot decode the banner: ") + d_.trap.message;
    Destroy();
    throw std::runtime_error(message);
  }

 private:
  void Destroy() noexcept {
    if (d_.created) jpeg_destroy_decompress(&d_.info);
    d_.created = false;
  }

  Decompression d_{};
};

}  // namespace

BannerPicture DecodeBannerPicture(std::span<const std::uint8_t> jpegBytes, int displayBitsPerPixel) {
  if (displayBitsPerPixel < 1)
    throw std::invalid_argument("display depth must be at least 1 bit per pixel, not " +
                                std::to_string(displayBitsPerPixel));
  const bool toPalette = displayBitsPerPixel <= 8;

  Decoder decoder;
  if (!Start(*decoder, jpegBytes, toPalette)) decoder.Fail();
  const jpeg_decompress_struct& info = decoder.Info();

  // Rows are written straight into the buffer, so its layout must be exactly
  // what libjpeg emits.
  const int components = toPalette ? 1 : 3;
  if (info.output_components != components)
    throw std::runtime_error("cannot decode the banner: unexpected " + std::to_string(info.output_components) +
                             " samples per pixel");

  BannerPicture picture;
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.bytesPerPixel = components;
  picture.stride = (static_cast<std::size_t>(picture.width) * components + kBannerRowAlignment - 1) /
                   kBannerRowAlignment * kBannerRowAlignment;
  picture.pixels.resize(picture.stride * static_cast<std::size_t>(picture.height));

  if (toPalette) {
    // libjpeg frees its palette in jpeg_finish_decompress: copy it first.
    picture.palette.reserve(static_cast<std::size_t>(info.actual_number_of_colors));
    for (int i = 0; i < info.actual_number_of_colors; ++i)
      picture.palette.push_back({info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]});
  }

  if (!ReadRows(*decoder, picture.pixels.data(), picture.stride)) decoder.Fail();
  return picture;
}

}  // namespace stelvaro
