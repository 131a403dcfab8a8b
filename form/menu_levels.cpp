#include "form/menu_levels.h"

#include <algorithm>

#include "form/menu_state.h"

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

std::vector<std::string> CaptionsWithLetters(MenuLevel level) {
  MenuState menu;
  if (level) menu.Opening(*level);
  std::vector<std::string> marked;
  for (const MenuEntry entry : EntriesOf(level)) marked.push_back(menu.MarkedCaption(entry));
  return marked;
}

std::string CaptionAtBuild(MenuEntry entry) { return MenuState().MarkedCaption(entry); }

}  // namespace stelvaro
