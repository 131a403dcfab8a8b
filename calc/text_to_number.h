#pragma once

#include <string_view>

#include "calc/extended.h"

namespace stelvaro {

// Parses the text of an edit field, exactly as the field holds it, into an
// extended value, with the given decimal separator. A text that is not a
// number, or whose value is beyond the extended range, raises EConvertError
// naming the text.
Extended TextToNumber(std::string_view text, char separator);

}  // namespace stelvaro
