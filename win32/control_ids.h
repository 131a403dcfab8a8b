#pragma once
// Every control carries its component's index plus kControlIdBase as its
// identifier, and every menu entry its entry's index plus kMenuIdBase, so that
// a program outside can name what it finds.

#include <optional>

#include "form/form_layout.h"

namespace stelvaro {

inline constexpr int kControlIdBase = 100;
inline constexpr int kMenuIdBase = 1000;

constexpr int ControlIdOf(Component component) { return kControlIdBase + static_cast<int>(IndexOf(component)); }
constexpr int MenuIdOf(MenuEntry entry) { return kMenuIdBase + static_cast<int>(IndexOf(entry)); }

// The component or menu entry an identifier stands for.
constexpr std::optional<Component> ComponentById(int id) {
  const int index = id - kControlIdBase;
  if (index < 0 || index >= static_cast<int>(kComponentCount)) return std::nullopt;
  return static_cast<Component>(index);
}

constexpr std::optional<MenuEntry> MenuEntryById(int id) {
  const int index = id - kMenuIdBase;
  if (index < 0 || index >= static_cast<int>(kMenuEntryCount)) return std::nullopt;
  return static_cast<MenuEntry>(index);
}

}  // namespace stelvaro
