#pragma once
// The window's controls by component, and what the keyboard's rules ask of
// each.

#include <windows.h>

#include <array>
#include <optional>

#include "form/form_layout.h"

namespace stelvaro {

class Controls {
 public:
  HWND Of(Component component) const { return handles_[IndexOf(component)]; }
  void Set(Component component, HWND handle) { handles_[IndexOf(component)] = handle; }
  // The component a window is the control of, if any.
  std::optional<Component> ComponentOf(HWND window) const;

  bool IsChecked(Component component) const;
  // Visible and enabled.
  bool IsUsable(Component component) const;

 private:
  std::array<HWND, kComponentCount> handles_{};
};

}  // namespace stelvaro
