#pragma once
// The menu by levels: the bar, and one drop-down under each bar entry that has
// entries. Each level takes its access letters as a whole (form/menu_state.h
// keeps them): the bar's when it is built, a drop-down's when it first opens.

#include <optional>
#include <vector>

#include "form/form_layout.h"

namespace stelvaro {

// A level: kOnBar for the bar, or the bar entry whose drop-down it is.
using MenuLevel = std::optional<MenuEntry>;

// The entries of a level, in menu order.
std::vector<MenuEntry> EntriesOf(MenuLevel level);

// Whether a bar entry opens a drop-down (it has entries of its own).
bool HasEntries(MenuEntry entry);

// Whether a level's letters are assigned as the menu is built; otherwise at
// the level's first opening, before it shows.
constexpr bool LettersAtBuild(MenuLevel level) { return !level.has_value(); }

}  // namespace stelvaro
