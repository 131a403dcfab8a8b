#pragma once
// The keyboard's way through the window: the tab order, which controls are
// tab stops, where an arrow key moves the focus, and what it does to options.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "form/form_layout.h"
#include "form/keyboard_convention.h"
#include "form/option_groups.h"

namespace stelvaro {

// Depth first: the window's controls by their tab order, each followed at once
// by its own children by theirs. Labels take no part; the picture only where
// the convention makes it a link that takes the focus, after all the others.
std::vector<Component> TabOrder(const KeyboardConvention& convention = {});

// Whether Tab stops at a control: push buttons and edit fields always; an
// option as its group says (form/option_groups.h); the picture where the
// convention says so; panels and labels never.
bool IsTabStop(Component component, const OptionGroups& options, const KeyboardConvention& convention);

// Where Tab (forward) or Shift+Tab moves the focus from `focused` in `order`
// (TabOrder(), or another arrangement's): the next control for which
// `usableStop` holds (a tab stop, visible and enabled), wrapping; from
// outside the order, the first (or the last).
std::optional<Component> NextTabStop(std::span<const Component> order, std::optional<Component> focused, bool forward,
                                     const std::function<bool(Component)>& usableStop);
// The same in `order`, another arrangement's (form/touch_arrangement.h).
std::optional<Component> NextTabStop(std::span<const Component> order, std::optional<Component> focused, bool forward,
                                     const std::function<bool(Component)>& usableStop);

// An arrow key on a control that does not use the arrows itself moves the
// focus to the next (Right, Down) or previous (Left, Up) windowed control of
// the same parent in tab order that is `usable` (visible and enabled),
// wrapping, tab stop or not; nothing when there is none.
std::optional<Component> ArrowTarget(Component focused, bool forward, const std::function<bool(Component)>& usable);

// Whether the arrow from `from` to `to` checks `to`: never when `to` is not an
// option or is checked already.
bool ArrowChecks(ArrowOptionRule rule, Component from, bool fromChecked, Component to, bool toChecked);

}  // namespace stelvaro
