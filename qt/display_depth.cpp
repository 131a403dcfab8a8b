#include "qt/display_depth.h"

#include <QGuiApplication>
#include <QScreen>

#include <stdexcept>
#include <string>

namespace stelvaro {
namespace {

constexpr int kNoScreenBits = 24;
constexpr int kMaxBits = 32;

// 0: no override. Set and read on the one UI thread, like every seam of ours.
int overrideBits = 0;

int AskTheScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : kNoScreenBits;
}

}  // namespace

int DisplayBitsPerPixel() {
  if (overrideBits != 0) return overrideBits;
  // The depth of the session's display does not change while we run; asking
  // once keeps every later decode consistent with the first.
  static const int screenBits = AskTheScreen();
  return screenBits;
}

void OverrideDisplayBitsPerPixel(int bits) {
  if (bits < 0 || bits > kMaxBits)
    throw std::invalid_argument("display depth override must be 0 (none) or 1.." + std::to_string(kMaxBits) +
                                " bits per pixel, not " + std::to_string(bits));
  overrideBits = bits;
}

}  // namespace stelvaro
