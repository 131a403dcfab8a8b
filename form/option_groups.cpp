#include "form/option_groups.h"

#include <algorithm>
#include <string>

#include "calc/errors.h"

namespace stelvaro {

std::vector<Component> OptionGroupOf(Component option) {
  const std::optional<Component> parent = Definition(option).parent;
  std::vector<Component> group;
  for (const ComponentDefinition& definition : FormComponents())
    if (definition.kind == ComponentKind::RadioButton && definition.parent == parent) group.push_back(definition.id);
  return group;
}

bool OptionGroups::IsTabStop(Component option) const {
  if (Definition(option).kind != ComponentKind::RadioButton) return false;
  if (IsChecked(option)) return true;
  if (tabRule_ == OptionTabRule::CheckedOnly) return false;
  const std::vector<Component> group = OptionGroupOf(option);
  const bool noneChecked = std::none_of(group.begin(), group.end(), [this](Component c) { return IsChecked(c); });
  return noneChecked && group.front() == option;
}

std::vector<OptionState> OptionGroups::States() const {
  std::vector<OptionState> states;
  for (const ComponentDefinition& definition : FormComponents())
    if (definition.kind == ComponentKind::RadioButton) states.push_back(StateOf(definition.id));
  return states;
}

OptionGroups::Click OptionGroups::Clicked(Component option) {
  if (Definition(option).kind != ComponentKind::RadioButton)
    throw Exception(std::string(ComponentName(option)) + " is no option");
  if (IsChecked(option)) return {};
  const std::vector<Component> group = OptionGroupOf(option);
  for (const Component member : group) checked_[IndexOf(member)] = member == option;
  Click click;
  for (const Component member : group) click.shown.push_back(StateOf(member));
  click.runHandler = true;
  return click;
}

}  // namespace stelvaro
