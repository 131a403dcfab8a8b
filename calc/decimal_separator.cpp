#include "calc/decimal_separator.h"

namespace stelvaro {

bool CanBeDecimalSeparator(char candidate) noexcept {
  const auto code = static_cast<unsigned char>(candidate);
  // A byte above ASCII is part of a longer UTF-8 character, or a letter of
  // some other code page that would break the UTF-8 captions it lands in.
  if (code >= 0x80) return false;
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
  // A separator of more than one byte (say U+066B in UTF-8) cannot be matched
  // by a byte-wise parser, so it falls back like any longer text; so does a
  // byte that is no ASCII character, and one that would turn "1,2" into
  // another number or into no number.
  if (localeText && localeText->size() == 1 && CanBeDecimalSeparator((*localeText)[0])) return (*localeText)[0];
  return '.';
}

}  // namespace stelvaro
