#pragma once

#include <string_view>

namespace stelvaro {

// Opens a link with the desktop's handler for its scheme; a link that cannot
// be opened fails silently.
void OpenLink(std::string_view address);

}  // namespace stelvaro
