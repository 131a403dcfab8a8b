#pragma once
// The option buttons' state, grouped by parent: which one is checked and
// which one Tab stops at. A front end shows what it is told and runs the
// option's handler when a click says so; its toolkit's own grouping stays off.

#include <array>
#include <vector>

#include "form/form_layout.h"
#include "form/keyboard_convention.h"

namespace stelvaro {

// The options grouped with `option`: every option of the same parent, in
// creation order, itself included.
std::vector<Component> OptionGroupOf(Component option);

// One option as it is to be shown.
struct OptionState {
  Component option;
  bool checked = false;
  bool tabStop = false;

  bool operator==(const OptionState&) const = default;
};

class OptionGroups {
 public:
  // At start no option is checked.
  explicit OptionGroups(OptionTabRule tabRule) : tabRule_(tabRule) {}

  bool IsChecked(Component option) const { return checked_[IndexOf(option)]; }
  // Whether Tab stops at the option, by the rule passed in.
  bool IsTabStop(Component option) const;

  // Every option's state, in creation order: for a front end building them.
  std::vector<OptionState> States() const;

  struct Click {
    // The options of the group as they are to be shown now; none when the
    // click changes nothing.
    std::vector<OptionState> shown;
    // Whether the option's handler runs: once, after the group is shown.
    bool runHandler = false;
  };
  // A click on an option (or a key, or an arrow that checks it): a checked
  // one changes nothing and runs nothing; otherwise it becomes checked and
  // the group's tab stop, the others of its group unchecked and no stops.
  Click Clicked(Component option);

 private:
  OptionState StateOf(Component option) const { return {option, IsChecked(option), IsTabStop(option)}; }

  OptionTabRule tabRule_;
  std::array<bool, kComponentCount> checked_{};
};

}  // namespace stelvaro
