#pragma once

#include <string_view>

namespace stelvaro {

// The number in a result line, as NumberToText wrote it: every line is a
// prefix ending in a blank, the number, a blank and the unit, and a number
// text holds no blank. Empty for an empty (unwritten) line.
std::string_view ResultNumberText(std::string_view caption);

}  // namespace stelvaro
