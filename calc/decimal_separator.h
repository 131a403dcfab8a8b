#pragma once
// The decimal separator: which characters can serve, and which one a
// locale's text gives. The system's own read is its platform's (see
// platform/decimal_separator.h, and the browser's languages in web/); the
// separator is then passed to every conversion as a value.

#include <optional>
#include <string>

namespace stelvaro {

// Whether a byte can stand between the integer and the fraction digits without
// changing what a text means: an ASCII character (any other byte is a piece of
// a character, or a character of another code page, in the UTF-8 captions),
// but not a digit, a sign, "E" or "e" (each would be read as part of the
// number), nor a blank or a control character (each would split or hide a
// batch field or a line).
bool CanBeDecimalSeparator(char candidate) noexcept;

// The rule that turns what the locale said into the separator: exactly one
// ASCII character that can serve as a separator gives that character; a
// failed read, an empty text, a longer one, a character beyond ASCII or one
// that cannot serve gives ".".
char SeparatorFromLocale(const std::optional<std::string>& localeText) noexcept;

}  // namespace stelvaro
