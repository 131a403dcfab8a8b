/*
 * Measures text through one canvas context, whose font both measurements share and UseFont
 * switches only on a change. Heights are kept per font; widths are asked of the canvas each time.
 */
#include "web/text_measure.h"

#include <cmath>

#include "calc/errors.h"

namespace stelvaro {

TextMeasure::TextMeasure() : context_(NewElement("canvas").call<val>("getContext", std::string("2d"))) {
  if (context_.isNull()) throw Exception("the browser cannot measure text");
}

void TextMeasure::UseFont(std::string_view cssFont) const {
  if (font_ == cssFont) return;
  font_ = cssFont;
  context_.set("font", font_);
}

int TextMeasure::Height(std::string_view cssFont) const {
  if (const auto known = heights_.find(cssFont); known != heights_.end()) return known->second;
  UseFont(cssFont);
  const val metrics = context_.call<val>("measureText", std::string("0"));
  // The font's own box counts, not the ink of "0": ascent 11.6 and descent 3.1 give 15.
  const auto height = static_cast<int>(
      std::lround(metrics["fontBoundingBoxAscent"].as<double>() + metrics["fontBoundingBoxDescent"].as<double>()));
  heights_.emplace(std::string(cssFont), height);
  return height;
}

int TextMeasure::Width(std::string_view cssFont, std::string_view text) const {
  UseFont(cssFont);
  // Rounding 40.2 down to 40 would leave a box narrower than its text.
  return static_cast<int>(std::ceil(context_.call<val>("measureText", std::string(text))["width"].as<double>()));
}

}  // namespace stelvaro
