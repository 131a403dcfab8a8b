#pragma once

#include <string>
#include <string_view>

namespace stelvaro {

// The application's title from the executable's full file name: what follows
// the last '\' (or '/'), cut at the first '.', every character after the
// first in lower case; at most 255 characters.
std::wstring ApplicationTitle(std::wstring_view executablePath);

}  // namespace stelvaro
