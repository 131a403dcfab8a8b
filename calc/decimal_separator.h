#pragma once
// The decimal separator: one process-wide character that both conversions use.

#include <optional>
#include <string>
#include <string_view>

namespace stelvaro {

// The separator in force. "." until ReadDecimalSeparator has run.
char DecimalSeparator() noexcept;

// Sets the separator from the user's locale: exactly one character that can
// serve as a separator gives that character; a failed read, an empty text, a
// longer one or a character that cannot serve gives ".".
// Run once at start-up and again on every settings-change notification.
void ReadDecimalSeparator();

// The platform read, or nothing when it fails. On Linux: the C library's
// decimal point for the numeric locale the environment names (LC_ALL, then
// LC_NUMERIC, then LANG). On Windows: the thread locale's LOCALE_SDECIMAL,
// read into room for one character, so that a longer text fails.
std::optional<std::string> ReadLocaleDecimalPoint();

// Whether a byte can stand between the integer and the fraction digits without
// changing what a text means: not a digit, a sign, "E" or "e" (each would be
// read as part of the number), nor a blank or a control character (each would
// split or hide a batch field or a line).
bool CanBeDecimalSeparator(char candidate) noexcept;

// The rule that turns what the locale said into the separator.
char SeparatorFromLocale(const std::optional<std::string>& localeText) noexcept;

// For an explicit override (the command-line --separator) and for tests.
void SetDecimalSeparator(char separator) noexcept;

}  // namespace stelvaro
