#pragma once

#include <string>
#include <string_view>

namespace stelvaro {

// A UTF-8 text in lower case as the user's locale has it, as Windows shows
// text (CharLowerBuff).
std::string LocaleLowerCase(std::string_view text);

}  // namespace stelvaro
