#include "calc/factor_texts.h"

#include <algorithm>

#include "calc/decimal_separator.h"

namespace stelvaro {

std::string FactorText(const FactorOption& option) {
  std::string text(option.text);
  std::replace(text.begin(), text.end(), ',', DecimalSeparator());
  return text;
}

std::optional<FactorOption> FindFactorOption(std::string_view field, std::string_view choice) {
  for (const FactorOption& option : kFactorOptions) {
    if (option.field == field && option.choice == choice) return option;
  }
  return std::nullopt;
}

std::optional<FactorOption> FindFactorOptionByButton(std::string_view button) {
  for (const FactorOption& option : kFactorOptions) {
    if (option.option == button) return option;
  }
  return std::nullopt;
}

}  // namespace stelvaro
