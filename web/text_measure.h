#pragma once
// Measuring text as the page will draw it: a canvas of its own, set to the
// same CSS font the controls use.

#include <map>
#include <string>
#include <string_view>

#include "web/dom.h"

namespace stelvaro {

class TextMeasure {
 public:
  TextMeasure();
  // The font's line height (ascent and descent), as the design's text height
  // of "0" is measured.
  int Height(std::string_view cssFont) const;
  // A single line's width, rounded up to whole pixels.
  int Width(std::string_view cssFont, std::string_view text) const;

 private:
  void UseFont(std::string_view cssFont) const;

  mutable val context_;  // set to each font measured in turn
  mutable std::string font_;
  mutable std::map<std::string, int, std::less<>> heights_;  // a font's height does not change
};

}  // namespace stelvaro
