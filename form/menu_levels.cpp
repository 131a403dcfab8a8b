#include "form/menu_levels.h"

#include <algorithm>

namespace stelvaro {

std::vector<MenuEntry> EntriesOf(MenuLevel level) {
  std::vector<MenuEntry> entries;
  for (const MenuItemDefinition& item : FormMenu())
    if (item.parent == level) entries.push_back(item.id);
  return entries;
}

bool HasEntries(MenuEntry entry) {
  const auto menu = FormMenu();
  return std::any_of(menu.begin(), menu.end(), [&](const MenuItemDefinition& item) { return item.parent == entry; });
}

}  // namespace stelvaro
