#pragma once
// The decimal separator: read from the user's locale by whoever owns it (the
// window's application object, the command line) and passed to every
// conversion as a value.

#include <optional>
#include <string>
#include <string_view>

namespace stelvaro {

// The separator for the user's locale: exactly one ASCII character that can
// serve as a separator gives that character; a failed read, an empty text, a
// longer one, a character beyond ASCII or one that cannot serve gives ".".
// Its owner reads it at start-up and again on every settings-change
// notification.
char ReadDecimalSeparator();

// The platform read, or nothing when it fails. On Linux: the C library's
// decimal point for the numeric locale the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), in that locale's encoding. On Windows: the thread
// locale's LOCALE_SDECIMAL, whole, in UTF-8.
std::optional<std::string> ReadLocaleDecimalPoint();

// Whether a byte can stand between the integer and the fraction digits without
// changing what a text means: an ASCII character (any other byte is a piece of
// a character, or a character of another code page, in the UTF-8 captions),
// but not a digit, a sign, "E" or "e" (each would be read as part of the
// number), nor a blank or a control character (each would split or hide a
// batch field or a line).
bool CanBeDecimalSeparator(char candidate) noexcept;

// The rule that turns what the locale said into the separator.
char SeparatorFromLocale(const std::optional<std::string>& localeText) noexcept;

}  // namespace stelvaro
