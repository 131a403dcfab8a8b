#include "form/menu_state.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "form/menu_access_letters.h"

namespace stelvaro {

MenuState::MenuState() { Assign(kOnBar); }

void MenuState::Assign(MenuLevel level) {
  const std::vector<MenuEntry> entries = EntriesOf(level);
  std::vector<std::string_view> captions;
  for (const MenuEntry entry : entries) captions.push_back(Definition(entry).caption);
  const auto positions = AccessLetterPositions(captions);
  for (std::size_t i = 0; i < entries.size(); ++i) positions_[IndexOf(entries[i])] = positions[i];
}

bool MenuState::LettersAssigned(MenuLevel level) const {
  return LettersAtBuild(level) || dropDownAssigned_[IndexOf(*level)];
}

bool MenuState::Opening(MenuEntry barEntry) {
  if (LettersAssigned(barEntry)) return false;
  dropDownAssigned_[IndexOf(barEntry)] = true;
  Assign(barEntry);
  return true;
}

char MenuState::Letter(MenuEntry entry) const {
  const std::optional<std::size_t> at = LetterPosition(entry);
  return at ? FoldedLetter(Definition(entry).caption[*at]) : '\0';
}

std::string MenuState::MarkedCaption(MenuEntry entry) const {
  return MarkAccessLetter(Definition(entry).caption, LetterPosition(entry));
}

std::optional<MenuEntry> MenuState::EntryWithLetter(MenuLevel level, char letter) const {
  if (letter == '\0') return std::nullopt;
  for (const MenuEntry entry : EntriesOf(level))
    if (Letter(entry) == FoldedLetter(letter)) return entry;
  return std::nullopt;
}

std::vector<MenuEntry> BarEntriesFromLeft(ReadingOrder order) {
  std::vector<MenuEntry> entries = EntriesOf(kOnBar);
  if (order == ReadingOrder::RightToLeft) std::reverse(entries.begin(), entries.end());
  return entries;
}

}  // namespace stelvaro
