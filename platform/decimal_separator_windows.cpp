#include <windows.h>

#include <string>

#include "platform/decimal_separator.h"

namespace stelvaro {

std::optional<std::string> ReadLocaleDecimalPoint() {
  // The wide read sees the character itself: the ANSI one would give a
  // separator outside the code page as "?", and one inside it above ASCII as
  // a single byte that is no UTF-8. The whole text is read, so that the rule
  // sees its real length.
  const LCID locale = GetThreadLocale();
  const int wideLength = GetLocaleInfoW(locale, LOCALE_SDECIMAL, nullptr, 0);  // with the terminator
  if (wideLength <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');  // positive, checked above
  const int read = GetLocaleInfoW(locale, LOCALE_SDECIMAL, wide.data(), wideLength);
  if (read <= 0) return std::nullopt;
  wide.resize(static_cast<std::size_t>(read - 1));  // read >= 1: without the terminator
  if (wide.empty()) return std::string();

  // A text that is no valid UTF-16 (a lone surrogate) fails the conversion.
  const int wideSize = static_cast<int>(wide.size());  // at most wideLength, an int
  const int size =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return std::nullopt;
  std::string text(static_cast<std::size_t>(size), '\0');  // positive, checked above
  if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), wideSize, text.data(), size, nullptr, nullptr) !=
      size) {
    return std::nullopt;
  }
  return text;
}

}  // namespace stelvaro
