#pragma once
// The factor texts that the nine options write into the hidden factor fields.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "calc/form_fields.h"

namespace stelvaro {

// The nine option buttons, three per group.
enum class OptionButton {
  RadioButton1,
  RadioButton2,
  RadioButton3,
  RadioButton4,
  RadioButton5,
  RadioButton6,
  RadioButton7,
  RadioButton8,
  RadioButton9,
};

struct FactorOption {
  OptionButton option;
  std::string_view choice;  // the command-line companion's name for it
  EditField field;          // the hidden field it writes: Edit3, Edit4 or Edit5
  std::string_view text;    // the factor, with "," standing for the separator
};

// In the order of OptionButton.
inline constexpr std::array<FactorOption, 9> kFactorOptions = {{
    {OptionButton::RadioButton1, "sedentary", EditField::Edit3, "0,8"},
    {OptionButton::RadioButton2, "active", EditField::Edit3, "1,2"},
    {OptionButton::RadioButton3, "athlete", EditField::Edit3, "1,7"},
    {OptionButton::RadioButton4, "easily", EditField::Edit4, "16"},
    {OptionButton::RadioButton5, "normally", EditField::Edit4, "17"},
    {OptionButton::RadioButton6, "hard", EditField::Edit4, "18"},
    {OptionButton::RadioButton7, "lose-fast", EditField::Edit5, "-985"},
    {OptionButton::RadioButton8, "lose", EditField::Edit5, "-497"},
    {OptionButton::RadioButton9, "gain", EditField::Edit5, "314"},
}};

// The text an option writes with the given decimal separator, so that the
// factor converts back under the same separator.
std::string FactorText(const FactorOption& option, char separator);
// The same with the process-wide separator in force at the time of writing.
std::string FactorText(const FactorOption& option);

// The option with that command-line choice within a field.
std::optional<FactorOption> FindFactorOption(EditField field, std::string_view choice);
// An option button's own row.
const FactorOption& FactorOptionOf(OptionButton button);

}  // namespace stelvaro
