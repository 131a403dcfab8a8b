#pragma once
// The menu's access letters as they stand: the bar's from the start, a
// drop-down's from its first opening (form/menu_access_letters.h gives the
// rule). A front end asks where each caption's letter is, underlines it in
// its own way and finds the entry for a letter typed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/form_layout.h"
#include "form/menu_access_letters.h"
#include "form/menu_levels.h"

namespace stelvaro {

class MenuState {
 public:
  // The menu as built: the bar's letters assigned, no drop-down's yet.
  MenuState();

  // A bar entry's drop-down about to show: at its first opening its entries
  // take their letters. Whether they did now, so that a front end shows the
  // captions again.
  bool Opening(MenuEntry barEntry);
  bool LettersAssigned(MenuLevel level) const;

  // Where an entry's letter stands in its caption (a byte index; the letter
  // is ASCII), or nothing: none assigned yet, or none to take.
  std::optional<std::size_t> LetterPosition(MenuEntry entry) const { return positions_[IndexOf(entry)]; }
  // The letter, in small case, or '\0'.
  char Letter(MenuEntry entry) const;
  // The caption with its letter marked by '&', for toolkits that take
  // captions so (an '&' of its own doubled).
  std::string MarkedCaption(MenuEntry entry) const;

  // The entry of a level with that letter (either case), if any.
  std::optional<MenuEntry> EntryWithLetter(MenuLevel level, char letter) const;

 private:
  void Assign(MenuLevel level);

  std::array<std::optional<std::size_t>, kMenuEntryCount> positions_{};
  std::array<bool, kMenuEntryCount> dropDownAssigned_{};
};

// How the menu bar reads. Marked right to left, it does so where the system's
// right-to-left support is on: the bar's entries stand at its right end, the
// first rightmost, and their drop-downs open leftwards from their entry's
// right edge; the entries inside a drop-down keep reading left to right.
enum class ReadingOrder { LeftToRight, RightToLeft };
constexpr ReadingOrder MenuBarReadingOrder(bool rightToLeftSupport) {
  return rightToLeftSupport ? ReadingOrder::RightToLeft : ReadingOrder::LeftToRight;
}
inline constexpr ReadingOrder kDropDownReadingOrder = ReadingOrder::LeftToRight;

// The bar's entries from its left edge to its right.
std::vector<MenuEntry> BarEntriesFromLeft(ReadingOrder order);

}  // namespace stelvaro
