#pragma once

#include <QFont>

namespace stelvaro {

// The window font: the sans-serif face with Cyrillic closest to the design's
// metrics (a 13-pixel text height at an 11-pixel character height, and the
// design's caption widths), regular weight.
QFont WindowFont(int pixelHeight);

}  // namespace stelvaro
