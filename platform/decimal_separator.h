#pragma once
// The user's decimal separator, read from the system the program runs on by
// whoever owns the setting (the window's application object, stelvaro-calc)
// at start-up and again on every settings-change notification.

#include <optional>
#include <string>

namespace stelvaro {

// The platform read, or nothing when it fails. On Linux: the C library's
// decimal point for the numeric locale the environment names (LC_ALL, then
// LC_NUMERIC, then LANG), in that locale's encoding. On Windows: the thread
// locale's LOCALE_SDECIMAL, whole, in UTF-8.
std::optional<std::string> ReadLocaleDecimalPoint();

// The separator for the user's locale, by SeparatorFromLocale's rule.
char ReadDecimalSeparator();

}  // namespace stelvaro
