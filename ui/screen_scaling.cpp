/*
 * Reports the screen's text resolution, from an override or a cached measurement.
 */
#include "ui/screen_scaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace stelvaro {
namespace {

int gOverride = 0;

}  // namespace

int ScreenPixelsPerInch() {
  if (gOverride > 0) return gOverride;
  // Measured on the first call without an override; if no screen exists then, 96 stays.
  static const int measured = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  }();
  return measured;
}

void OverrideScreenPixelsPerInch(int pixelsPerInch) { gOverride = pixelsPerInch; }

}  // namespace stelvaro
