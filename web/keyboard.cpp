// The window's keys in the page: each key press put to the window's key
// rules (form/key_rules.h) and their answer carried out. The page's own
// defaults give way wherever the rules take a key.
#include <emscripten/html5.h>

#include <string_view>

#include "web/t_form1.h"

namespace stelvaro {
namespace {

// The one character a key's text holds (UTF-8), or 0.
char32_t SingleCharacter(std::string_view text) {
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (text.size() != length) return 0;
  char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  return c;
}

Key KeyNamed(std::string_view key, bool typesCharacter) {
  if (key == "Tab") return Key::Tab;
  if (key == "Enter") return Key::Enter;
  if (key == " ") return Key::Space;
  if (key == "Escape") return Key::Escape;
  if (key == "Backspace") return Key::Backspace;
  if (key == "ArrowLeft") return Key::Left;
  if (key == "ArrowRight") return Key::Right;
  if (key == "ArrowUp") return Key::Up;
  if (key == "ArrowDown") return Key::Down;
  return typesCharacter ? Key::Character : Key::Other;
}

// The Latin letter or digit of the key's place ("KeyM", "Digit2"), which
// Option changes into another character on Apple's keyboards.
char LetterAt(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') return code[5];
  return '\0';
}

KeyPress KeyPressOf(const EmscriptenKeyboardEvent& event) {
  const char32_t character = SingleCharacter(event.key);
  return {.key = KeyNamed(event.key, character != 0),
          .modifiers = {.shift = event.shiftKey != 0,
                        .ctrl = event.ctrlKey != 0,
                        .alt = event.altKey != 0,
                        .meta = event.metaKey != 0},
          .character = character,
          .letter = LetterAt(event.code)};
}

}  // namespace

bool TForm1::KeyDown(const EmscriptenKeyboardEvent& event) {
  if (errorBox_ != nullptr && errorBox_->IsOpen()) return errorBox_->KeyDown(event.key);
  // While a drop-down is open, the window's focus is where it goes back to.
  const std::optional<Component> focused =
      menu_.OpenDropDown() ? ComponentOfElement(menu_.ReturnFocus()) : FocusedComponent();
  // Tab goes the way the reader sees the controls.
  const KeyContext context{keys_,
                           TouchArrangementShown() ? touchTabOrder_ : tabOrder_,
                           options_,
                           [this](Component c) { return Usable(c); },
                           focused,
                           &menu_.State(),
                           menu_.OpenDropDown(),
                           menu_.FocusedEntry()};
  const KeyAction action = WhatKeyDoes(context, KeyPressOf(event));
  CarryOut(action, focused);
  return action.taken;
}

// In the order the rules give: the menu, the focus, the check, the click,
// the key filter.
void TForm1::CarryOut(const KeyAction& action, std::optional<Component> focused) {
  switch (action.menu) {
    case KeyAction::Menu::None: break;
    case KeyAction::Menu::Open: menu_.Open(*action.menuEntry); break;
    case KeyAction::Menu::Close: menu_.CloseDropDown(); break;
    case KeyAction::Menu::FocusEntry: menu_.FocusEntry(*action.menuEntry); break;
    case KeyAction::Menu::Choose: menu_.Choose(*action.menuEntry); break;
  }
  if (action.focus) {
    Focus(*action.focus);
    if (action.selectAll) ElementOf(*action.focus).call<void>("select");
  }
  if (action.check) Check(*action.check);
  if (action.click) Clicked(*action.click);
  if (action.filter && focused) {
    if (const KeyPressHandler filter = Definition(*focused).keyPress) {
      char key = *action.filter;
      Run([&] { (handlers_.*filter)(key); });
    }
  }
}

}  // namespace stelvaro
