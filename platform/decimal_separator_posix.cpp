#include <langinfo.h>
#include <locale.h>

#include "platform/decimal_separator.h"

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

}  // namespace stelvaro
