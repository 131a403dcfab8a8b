#include <windows.h>

#include "calc/decimal_separator.h"

namespace stelvaro {

std::optional<std::string> ReadLocaleDecimalPoint() {
  // Room for one character and its terminator: a separator of two or more
  // characters does not fit, the read fails, and the caller falls back to ".".
  char buffer[2] = {};
  const int length = GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, sizeof buffer);
  if (length <= 0) return std::nullopt;
  return std::string(buffer, static_cast<std::size_t>(length - 1));
}

}  // namespace stelvaro
