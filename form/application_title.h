#pragma once
// The application's title, which the taskbar and the error box show, from the
// executable's full file name: what follows the last folder separator, cut at
// the first '.', every character after the first in lower case as the user's
// locale has it; at most 255 characters.

#include <functional>
#include <string>
#include <string_view>

namespace stelvaro {

// Lower case the way the system shows text (the front end's call).
using LowerCase = std::function<std::string(std::string_view)>;

// `executablePath` and the title in UTF-8; `separators` are the system's
// folder separators ("/" on Linux, "\\/" on Windows).
std::string ApplicationTitle(std::string_view executablePath, std::string_view separators, const LowerCase& lowerCase);

}  // namespace stelvaro
