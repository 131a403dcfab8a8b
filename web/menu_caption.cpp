/*
 * Splits a menu caption at its access letter and pairs the pieces with the plain caption and an
 * Alt shortcut text.
 */
#include "web/menu_caption.h"

namespace stelvaro {

CaptionParts SplitAtLetter(std::string_view caption, std::optional<std::size_t> position) {
  if (!position || *position >= caption.size()) return {caption, {}, {}};
  // "Print" with position 1 gives "P", "r" and "int"; a letter at the end leaves an empty tail.
  return {caption.substr(0, *position), caption.substr(*position, 1), caption.substr(*position + 1)};
}

MenuCaptionMarkup CaptionMarkupOf(const MenuState& state, MenuEntry entry) {
  const std::string_view caption = Definition(entry).caption;
  const char letter = state.Letter(entry);
  return {SplitAtLetter(caption, state.LetterPosition(entry)), std::string(caption),
          letter != '\0' ? std::string("Alt+") + letter : std::string()};
}

}  // namespace stelvaro
