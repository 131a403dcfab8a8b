#pragma once
// The factor texts that the nine options write into the hidden factor fields.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace stelvaro {

struct FactorOption {
  std::string_view option;    // the option button's component name
  std::string_view choice;    // the command-line companion's name for it
  std::string_view field;     // the hidden field it writes: Edit3, Edit4 or Edit5
  std::string_view text;      // the factor, with "," standing for the separator
};

inline constexpr std::array<FactorOption, 9> kFactorOptions = {{
    {"RadioButton1", "sedentary", "Edit3", "0,8"},
    {"RadioButton2", "active", "Edit3", "1,2"},
    {"RadioButton3", "athlete", "Edit3", "1,7"},
    {"RadioButton4", "easily", "Edit4", "16"},
    {"RadioButton5", "normally", "Edit4", "17"},
    {"RadioButton6", "hard", "Edit4", "18"},
    {"RadioButton7", "lose-fast", "Edit5", "-985"},
    {"RadioButton8", "lose", "Edit5", "-497"},
    {"RadioButton9", "gain", "Edit5", "314"},
}};

// The text an option writes, with the decimal separator in force at the time
// of writing, so that the factor converts back under the same separator.
std::string FactorText(const FactorOption& option);

// The option with that component name or command-line choice within a field.
std::optional<FactorOption> FindFactorOption(std::string_view field, std::string_view choice);
std::optional<FactorOption> FindFactorOptionByButton(std::string_view button);

}  // namespace stelvaro
