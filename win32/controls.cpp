/*
 * Finds a component by its handle's position in the array, and asks the live window for its state
 * instead of keeping a copy.
 */
#include "win32/controls.h"

#include <algorithm>

namespace stelvaro {

std::optional<Component> Controls::ComponentOf(HWND window) const {
  const auto found = std::ranges::find(handles_, window);
  // Slots not yet set hold null, so a null window would otherwise match one.
  if (window == nullptr || found == handles_.end()) return std::nullopt;
  return static_cast<Component>(found - handles_.begin());
}

bool Controls::IsChecked(Component component) const {
  return Definition(component).kind == ComponentKind::RadioButton &&
         SendMessageW(Of(component), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool Controls::IsUsable(Component component) const {
  return IsWindowVisible(Of(component)) && IsWindowEnabled(Of(component));
}

}  // namespace stelvaro
