#pragma once
// A label sizes itself to its caption whenever the caption or the font
// changes: the caption measured as one line with tabs expanded (an empty one
// as a blank, so that an empty label keeps a height and a sliver of width),
// the measured width and the font's line height.

#include <string_view>

#include "form/geometry.h"

namespace stelvaro {

// What a front end measures for a label's caption.
constexpr std::string_view MeasuredCaption(std::string_view caption) { return caption.empty() ? " " : caption; }

constexpr Size LabelSize(int measuredWidth, int lineHeight) { return {measuredWidth, lineHeight}; }

}  // namespace stelvaro
