#include "calc/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

namespace stelvaro {

std::optional<std::string> ReadLocaleDecimalPoint() {
  // newlocale with "" resolves the environment exactly as setlocale would,
  // without touching the process's own locale.
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numeric == static_cast<locale_t>(nullptr)) return std::nullopt;
  const char* point = nl_langinfo_l(RADIXCHAR, numeric);
  std::optional<std::string> result;
  if (point != nullptr) result = std::string(point);
  freelocale(numeric);
  return result;
}

bool CanBeDecimalSeparator(char candidate) noexcept {
  const auto code = static_cast<unsigned char>(candidate);
  if (code < 0x20 || code == 0x7f) return false;  // control characters
  if (code >= '0' && code <= '9') return false;
  switch (candidate) {
    case ' ':
    case '+':
    case '-':
    case 'E':
    case 'e': return false;
    default: return true;
  }
}

char SeparatorFromLocale(const std::optional<std::string>& localeText) noexcept {
  // A multi-byte separator (say U+066B in UTF-8) is more than one character
  // for a byte-wise parser, so it falls back like any longer text; so does a
  // character that would turn "1,2" into another number or into no number.
  if (localeText && localeText->size() == 1 && CanBeDecimalSeparator((*localeText)[0])) return (*localeText)[0];
  return '.';
}

char ReadDecimalSeparator() { return SeparatorFromLocale(ReadLocaleDecimalPoint()); }

}  // namespace stelvaro
