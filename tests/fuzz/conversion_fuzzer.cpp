// libFuzzer target for the two conversions. Any bytes may be parsed; whatever
// parses must format, and a value stored as a double must come back from its
// own text and format to the same text again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal_separator.h"
#include "errors.h"
#include "extended_arithmetic.h"
#include "number_to_text.h"
#include "text_to_number.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator, so both common ones get explored.
  stelvaro::SetDecimalSeparator((data[0] & 1) != 0 ? ',' : '.');
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  long double parsed;
  try {
    parsed = stelvaro::TextToNumber(text);
  } catch (const stelvaro::EConvertError& error) {
    if (error.Message() != "'" + std::string(text) + "' is not a valid floating point value") std::abort();
    return 0;
  }
  (void)stelvaro::NumberToText(parsed);  // any extended value formats

  double stored;
  try {
    stored = stelvaro::StoreDouble(parsed);
  } catch (const stelvaro::EOverflow&) {
    return 0;
  }
  const std::string shown = stelvaro::NumberToText(stored);
  const long double reparsed = stelvaro::TextToNumber(shown);  // must not throw
  // Rounding to four digits may carry the largest doubles past the double
  // range (1,7976E308 shows as 1,798E308); everything else is a fixed point.
  if (std::isfinite(static_cast<double>(reparsed)) &&
      stelvaro::NumberToText(static_cast<double>(reparsed)) != shown) {
    std::abort();
  }
  return 0;
}
