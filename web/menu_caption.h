#pragma once
// A menu entry's caption cut around its access letter, where
// form/menu_state.h says the letter stands, so that the letter can be shown
// underlined; with the entry's accessible name and key.

#include <optional>
#include <string>
#include <string_view>

#include "form/menu_state.h"

namespace stelvaro {

struct CaptionParts {
  std::string_view before, letter, after;  // letter empty when there is none
};

CaptionParts SplitAtLetter(std::string_view caption, std::optional<std::size_t> position);

struct MenuCaptionMarkup {
  CaptionParts parts;
  std::string accessibleName;  // the caption without its mark
  std::string keyShortcut;     // as aria-keyshortcuts has it; empty when there is no letter
};
MenuCaptionMarkup CaptionMarkupOf(const MenuState& state, MenuEntry entry);

}  // namespace stelvaro
