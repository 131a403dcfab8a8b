/*
 * Flattens the designed components into keyboard order and finds where Tab or an arrow key goes
 * next. TabOrder builds a fresh list from the form's definitions; NextTabStop steps through
 * whichever list the caller hands it, while ArrowTarget narrows TabOrder() to one parent's
 * windowed controls. Both searches leave it to the caller's predicate which controls will do, and
 * no state is kept between calls. ArrowChecks decides separately whether the arrival also checks
 * an option.
 */
#include "form/tab_order.h"

#include <algorithm>

#include "form/stacking.h"

namespace stelvaro {
namespace {

std::vector<const ComponentDefinition*> ChildrenInTabOrder(std::optional<Component> parent) {
  std::vector<const ComponentDefinition*> children;
  for (const ComponentDefinition& definition : FormComponents())
    if (definition.parent == parent && definition.tabOrder >= 0) children.push_back(&definition);
  // Stable, so that controls with equal tabOrder keep the order of FormComponents().
  std::stable_sort(children.begin(), children.end(),
                   [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
  return children;
}

bool IsOption(Component component) { return Definition(component).kind == ComponentKind::RadioButton; }

}  // namespace

// Two levels are walked, the window's controls and their children; a control nested deeper takes
// no part.
std::vector<Component> TabOrder(const KeyboardConvention& convention) {
  std::vector<Component> order;
  for (const ComponentDefinition* control : ChildrenInTabOrder(kOnWindow)) {
    order.push_back(control->id);
    for (const ComponentDefinition* child : ChildrenInTabOrder(control->id)) order.push_back(child->id);
  }
  if (convention.bannerTakesFocus) {
    for (const ComponentDefinition& definition : FormComponents())
      if (definition.kind == ComponentKind::Image) order.push_back(definition.id);
  }
  return order;
}

bool IsTabStop(Component component, const OptionGroups& options, const KeyboardConvention& convention) {
  switch (Definition(component).kind) {
    case ComponentKind::Button:
    case ComponentKind::Edit: return true;
    case ComponentKind::RadioButton: return options.IsTabStop(component);
    case ComponentKind::Image: return convention.bannerTakesFocus;
    case ComponentKind::Label:
    case ComponentKind::Panel: return false;
  }
  return false;
}

std::optional<Component> NextTabStop(std::span<const Component> order, std::optional<Component> focused, bool forward,
                                     const std::function<bool(Component)>& usableStop) {
  const std::size_t count = order.size();
  if (count == 0) return std::nullopt;
  const auto at = focused ? std::find(order.begin(), order.end(), *focused) : order.end();
  // From outside the order the start is one step short of the wanted end: with 4 controls, forward
  // starts at 3 and steps to (3 + 1) % 4 = 0, backward starts at 0 and steps to (0 + 3) % 4 = 3.
  const std::size_t start =
      at == order.end() ? (forward ? count - 1 : 0) : static_cast<std::size_t>(at - order.begin());
  // The last step, step == count, comes back to the start, so a lone usable stop keeps the focus.
  for (std::size_t step = 1; step <= count; ++step) {
    const Component candidate = order[(start + (forward ? step : count - step)) % count];
    if (usableStop(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<Component> ArrowTarget(Component focused, bool forward, const std::function<bool(Component)>& usable) {
  const std::optional<Component> parent = Definition(focused).parent;
  std::vector<Component> siblings;
  for (const Component component : TabOrder())
    if (Definition(component).parent == parent && IsWindowed(Definition(component).kind)) siblings.push_back(component);
  const auto at = std::find(siblings.begin(), siblings.end(), focused);
  if (at == siblings.end()) return std::nullopt;
  const std::size_t count = siblings.size();
  const auto start = static_cast<std::size_t>(at - siblings.begin());
  // Ends before count, unlike NextTabStop: the focused control is never its own target.
  for (std::size_t step = 1; step < count; ++step) {
    const Component candidate = siblings[(start + (forward ? step : count - step)) % count];
    if (usable(candidate)) return candidate;
  }
  return std::nullopt;
}

bool ArrowChecks(ArrowOptionRule rule, Component from, bool fromChecked, Component to, bool toChecked) {
  if (!IsOption(to) || toChecked) return false;
  switch (rule) {
    case ArrowOptionRule::OnArrival: return true;
    // From a button or an unchecked option the arrow only moves the focus.
    case ArrowOptionRule::FromChecked: return IsOption(from) && fromChecked;
  }
  return false;
}

}  // namespace stelvaro
