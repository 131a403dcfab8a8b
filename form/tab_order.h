#pragma once
// The keyboard's way through the window: the tab order, which controls are
// tab stops, where an arrow key moves the focus, and what it does to options.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "form/form_layout.h"

namespace stelvaro {

// Depth first: the window's controls by their tab order, each followed at once
// by its own children by theirs. Labels and the picture take no part.
std::vector<Component> TabOrder();

// Whether Tab stops at a control: push buttons and edit fields always; an
// option only while it is checked, so that a group is one stop (none until
// one is checked); panels, labels and the picture never.
bool IsTabStop(Component component, bool checked);

// Where Tab (forward) or Shift+Tab moves the focus from `focused`: the next
// control in tab order for which `usableStop` holds (a tab stop, visible and
// enabled), wrapping; from outside the order, the first (or the last).
std::optional<Component> NextTabStop(std::optional<Component> focused, bool forward,
                                     const std::function<bool(Component)>& usableStop);
// The same in `order`, another arrangement's (form/touch_arrangement.h).
std::optional<Component> NextTabStop(std::span<const Component> order, std::optional<Component> focused, bool forward,
                                     const std::function<bool(Component)>& usableStop);

// The options grouped with `option`: every option of the same parent, in
// creation order, itself included.
std::vector<Component> OptionGroupOf(Component option);

// An arrow key on a control that does not use the arrows itself moves the
// focus to the next (Right, Down) or previous (Left, Up) windowed control of
// the same parent in tab order that is `usable` (visible and enabled),
// wrapping, tab stop or not; nothing when there is none.
std::optional<Component> ArrowTarget(Component focused, bool forward, const std::function<bool(Component)>& usable);

// When the focus moving by an arrow checks the option it reaches. The design
// leaves it to the toolkit's convention:
//  - OnArrival: native Windows option buttons: any option reached by an arrow
//    becomes checked;
//  - FromChecked: Qt's option groups: only moving on from the checked option
//    checks the next one; from an unchecked one the arrow only moves.
enum class ArrowOptionRule { OnArrival, FromChecked };
inline constexpr ArrowOptionRule kWin32ArrowOptionRule = ArrowOptionRule::OnArrival;
inline constexpr ArrowOptionRule kQtArrowOptionRule = ArrowOptionRule::FromChecked;
// A browser's radio group moves its check with the focus.
inline constexpr ArrowOptionRule kWebArrowOptionRule = ArrowOptionRule::OnArrival;

// Whether the arrow from `from` to `to` checks `to`: never when `to` is not an
// option or is checked already.
bool ArrowChecks(ArrowOptionRule rule, Component from, bool fromChecked, Component to, bool toChecked);

}  // namespace stelvaro
