#pragma once
// The decimal separator: one process-wide character that both conversions use.

#include <optional>
#include <string>
#include <string_view>

namespace stelvaro {

// The separator in force. "." until ReadDecimalSeparator has run.
char DecimalSeparator() noexcept;

// Sets the separator from the user's locale: exactly one character gives that
// character; a failed read, an empty text or a longer one gives ".".
// Run once at start-up and again on every settings-change notification.
void ReadDecimalSeparator();

// The platform read: the C library's decimal point for the numeric locale the
// environment names (LC_ALL, then LC_NUMERIC, then LANG), or nothing when that
// locale cannot be loaded.
std::optional<std::string> ReadLocaleDecimalPoint();

// The rule that turns what the locale said into the separator.
char SeparatorFromLocale(const std::optional<std::string>& localeText) noexcept;

// For an explicit override (the command-line --separator) and for tests.
void SetDecimalSeparator(char separator) noexcept;

}  // namespace stelvaro
