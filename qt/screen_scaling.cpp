#include "qt/screen_scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <stdexcept>
#include <string>

namespace stelvaro {
namespace {

// 0: no override. Set and read on the one UI thread, like every seam of ours.
int overridePixelsPerInch = 0;

}  // namespace

int ScreenPixelsPerInch() {
  if (overridePixelsPerInch != 0) return overridePixelsPerInch;
  static const int measured = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  }();
  return measured;
}

void OverrideScreenPixelsPerInch(int pixelsPerInch) {
  if (pixelsPerInch < 0)
    throw std::invalid_argument("pixels per inch override must be 0 (none) or positive, not " +
                                std::to_string(pixelsPerInch));
  overridePixelsPerInch = pixelsPerInch;
}

}  // namespace stelvaro
