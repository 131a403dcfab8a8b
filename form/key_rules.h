#pragma once
// What a key does in the window, for every front end: a front end turns its
// toolkit's key event into a KeyPress, asks WhatKeyDoes and carries out the
// answer; it decides no key itself.

#include <functional>
#include <optional>
#include <span>

#include "form/form_layout.h"
#include "form/keyboard_convention.h"
#include "form/menu_state.h"
#include "form/option_groups.h"

namespace stelvaro {

// The keys the window's rules name; any other key that types a character is
// Character, and one that types none is Other.
enum class Key { Tab, Enter, Space, Escape, Backspace, Left, Right, Up, Down, Character, Other };

struct Modifiers {
  bool shift = false, ctrl = false, alt = false, meta = false;
};

struct KeyPress {
  Key key = Key::Other;
  Modifiers modifiers;
  // The character the key types as the toolkit reports it (with Ctrl, its
  // control code or its plain letter), or 0; a toolkit that sends characters
  // apart (KeyboardConvention::charactersApart) sends them as Key::Character.
  char32_t character = 0;
  // The Latin letter or digit the key stands for, for access letters where
  // the character is another (Ctrl+Option+M types no 'm'); or 0.
  char letter = 0;
};

// Where the key arrives.
struct KeyContext {
  const KeyboardConvention& convention;
  std::span<const Component> tabOrder;  // TabOrder(convention), or another arrangement's
  const OptionGroups& options;
  std::function<bool(Component)> usable;  // visible and enabled
  std::optional<Component> focused;       // nothing when no control of the window has it
  // The menu, for a toolkit without a menu of its own (nativeMenu off): the
  // open drop-down and the entry in it that has the focus.
  const MenuState* menu = nullptr;
  std::optional<MenuEntry> openDropDown = std::nullopt;
  std::optional<MenuEntry> focusedEntry = std::nullopt;
};

// What to do, in this order: the menu, the focus (selecting an edit field's
// text), the check, the click, the key filter.
struct KeyAction {
  enum class Menu { None, Open, Close, FocusEntry, Choose };
  Menu menu = Menu::None;
  std::optional<MenuEntry> menuEntry = std::nullopt;  // for Open (a bar entry), FocusEntry and Choose
  std::optional<Component> focus = std::nullopt;      // moves the focus there, as from the keyboard
  bool selectAll = false;                             // the focused edit field selects all its text
  std::optional<Component> check = std::nullopt;      // checks the option as a click does (form/option_groups.h)
  std::optional<Component> click = std::nullopt;      // clicks it: its click handler runs
  std::optional<char> filter = std::nullopt;          // hands this character to the focused control's key filter
  // Whether the key goes no further: neither the control nor the toolkit's
  // or the page's defaults see it.
  bool taken = false;

  bool operator==(const KeyAction&) const = default;
};

KeyAction WhatKeyDoes(const KeyContext& context, const KeyPress& press);

// The character a key press hands to a key filter, the same on every
// toolkit: as Windows types them, which the design's filter was written for.
// Nothing while Alt (without Ctrl: that is AltGr) or Meta is held, as those
// are the menu's and the system's; Enter is a carriage return, with Ctrl a
// line feed; Backspace '\b'; Ctrl with a Latin letter its control code;
// other ASCII characters as typed; nothing beyond ASCII, which no filter
// could let through.
std::optional<char> KeyFilterCharacter(const KeyPress& press);

}  // namespace stelvaro
