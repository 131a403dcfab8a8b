/*
 * Copies a factor's text and swaps each comma for the caller's decimal separator.
 */
#include "calc/factor_texts.h"

#include <algorithm>

namespace stelvaro {

std::string FactorText(const Factor& factor, char separator) {
  std::string text(factor.text);
  std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

}  // namespace stelvaro
