#pragma once
// The window's texts are UTF-8 everywhere else; Windows' own calls take UTF-16.

#include <string>
#include <string_view>

namespace stelvaro {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace stelvaro
