/*
 * Sorts the flat menu table into levels by comparing each row's parent. A level's captions get
 * their letters together, because each choice depends on those before it.
 */
#include "form/menu_levels.h"

#include <algorithm>
#include <string_view>

#include "form/menu_access_letters.h"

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
  std::vector<std::string_view> captions;
  for (const MenuEntry entry : EntriesOf(level)) captions.push_back(Definition(entry).caption);
  const auto positions = AccessLetterPositions(captions);
  std::vector<std::string> marked;
  marked.reserve(captions.size());
  // Both lists keep menu order, so one index pairs a caption with its position: under N1 this
  // gives "&Clear", "&Go !" and "&Exit".
  for (std::size_t i = 0; i < captions.size(); ++i) marked.push_back(MarkAccessLetter(captions[i], positions[i]));
  return marked;
}

std::string CaptionAtBuild(MenuEntry entry) {
  const MenuLevel level = Definition(entry).parent;
  if (!LettersAtBuild(level)) return MarkAccessLetter(Definition(entry).caption, std::nullopt);
  const std::vector<MenuEntry> entries = EntriesOf(level);
  // The entry is found because the level is its own parent; N5 is at 1 on the bar, after N1.
  const auto at = static_cast<std::size_t>(std::find(entries.begin(), entries.end(), entry) - entries.begin());
  return CaptionsWithLetters(level)[at];
}

}  // namespace stelvaro
