/*
 * Reduces the platform's decimal point text to a single separator character.
 */
#include "platform/decimal_separator.h"

#include "calc/decimal_separator.h"

namespace stelvaro {

char ReadDecimalSeparator() { return SeparatorFromLocale(ReadLocaleDecimalPoint()); }

}  // namespace stelvaro
