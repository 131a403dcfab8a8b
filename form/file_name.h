#pragma once
// A file's name without its folders, as the title and the fatal box take it.

#include <string_view>

namespace stelvaro {

// What follows the last of `separators` in `path` ("/" on Linux, "\\/" on
// Windows), or all of it.
constexpr std::string_view FileNameOf(std::string_view path, std::string_view separators) {
  const auto last = path.find_last_of(separators);
  return last == std::string_view::npos ? path : path.substr(last + 1);
}

}  // namespace stelvaro
