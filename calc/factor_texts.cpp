#include "calc/factor_texts.h"

#include <algorithm>

#include "calc/decimal_separator.h"

namespace stelvaro {

static_assert(
    [] {
      for (std::size_t i = 0; i < kFactorOptions.size(); ++i) {
        if (static_cast<std::size_t>(kFactorOptions[i].option) != i) return false;
      }
      return true;
    }(),
    "kFactorOptions is indexed by OptionButton");

std::string FactorText(const FactorOption& option, char separator) {
  std::string text(option.text);
  std::replace(text.begin(), text.end(), ',', separator);
  return text;
}

std::string FactorText(const FactorOption& option) { return FactorText(option, DecimalSeparator()); }

std::optional<FactorOption> FindFactorOption(EditField field, std::string_view choice) {
  for (const FactorOption& option : kFactorOptions) {
    if (option.field == field && option.choice == choice) return option;
  }
  return std::nullopt;
}

const FactorOption& FactorOptionOf(OptionButton button) { return kFactorOptions[static_cast<std::size_t>(button)]; }

}  // namespace stelvaro
