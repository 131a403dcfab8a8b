#include "form/key_rules.h"

#include <algorithm>
#include <vector>

#include "form/menu_levels.h"
#include "form/stacking.h"
#include "form/tab_order.h"

namespace stelvaro {
namespace {

bool IsKind(std::optional<Component> component, ComponentKind kind) {
  return component && Definition(*component).kind == kind;
}

bool HasKeyFilter(std::optional<Component> component) { return component && Definition(*component).keyPress; }

// Tab and Shift+Tab: to the next usable tab stop, an edit field selecting
// all its text.
KeyAction TabKey(const KeyContext& context, bool forward) {
  const std::optional<Component> next =
      NextTabStop(context.tabOrder, context.focused, forward, [&context](Component candidate) {
        return IsTabStop(candidate, context.options, context.convention) && context.usable(candidate);
      });
  KeyAction action{.taken = true};
  if (!next) return action;
  action.focus = next;
  action.selectAll = IsKind(next, ComponentKind::Edit);
  return action;
}

// The arrows on a control that does not use them itself: among the windowed
// controls of its parent, checking an option by the toolkit's rule.
KeyAction ArrowKey(const KeyContext& context, bool forward) {
  const std::optional<Component> from = context.focused;
  if (!from || !IsWindowed(Definition(*from).kind) || IsKind(from, ComponentKind::Edit)) return {};
  KeyAction action{.taken = true};
  action.focus = ArrowTarget(*from, forward, context.usable);
  if (!action.focus) return action;
  action.selectAll = IsKind(action.focus, ComponentKind::Edit);
  const OptionGroups& options = context.options;
  if (IsKind(action.focus, ComponentKind::RadioButton) &&
      ArrowChecks(context.convention.arrowOptions, *from,
                  IsKind(from, ComponentKind::RadioButton) && options.IsChecked(*from), *action.focus,
                  options.IsChecked(*action.focus)))
    action.check = action.focus;
  return action;
}

// A key that the window's rules leave to the control; a control with a key
// filter gets the character first (apart from its key where characters come
// on their own).
KeyAction TypedKey(const KeyContext& context, const KeyPress& press) {
  KeyAction action;
  const bool characterEvent = press.key == Key::Character || !context.convention.charactersApart;
  if (HasKeyFilter(context.focused) && characterEvent) action.filter = KeyFilterCharacter(press);
  return action;
}

// Enter clicks a focused push button, or follows the banner where it is a
// link with the focus; with Shift, Ctrl or Alt it clicks nothing, and what
// it types goes to the button's key filter.
KeyAction EnterKey(const KeyContext& context, const KeyPress& press) {
  const Modifiers& held = press.modifiers;
  const bool plain = !held.shift && !held.ctrl && !held.alt && !held.meta;
  const bool button = IsKind(context.focused, ComponentKind::Button);
  const bool link = context.convention.bannerTakesFocus && IsKind(context.focused, ComponentKind::Image);
  if (plain && (button || link)) return {.click = context.focused, .taken = true};
  if (!button || context.convention.charactersApart) return TypedKey(context, press);
  KeyAction action = TypedKey(context, press);
  action.taken = true;
  return action;
}

char LetterOf(const KeyPress& press) {
  if (press.letter != 0) return press.letter;
  const char32_t c = press.character;
  const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letterOrDigit ? static_cast<char>(c) : '\0';
}

// The next or previous entry of the open drop-down, wrapping; the first when
// none has the focus.
MenuEntry NeighbourEntry(MenuEntry dropDown, std::optional<MenuEntry> focused, bool forward) {
  const std::vector<MenuEntry> entries = EntriesOf(dropDown);
  const auto at = focused ? std::find(entries.begin(), entries.end(), *focused) : entries.end();
  if (at == entries.end()) return entries.front();
  const auto index = static_cast<std::size_t>(at - entries.begin());
  return entries[(index + (forward ? 1 : entries.size() - 1)) % entries.size()];
}

// The menu's keys where the toolkit has no menu of its own: Alt (or the
// convention's Ctrl+Alt) with a bar entry's letter opens it, or runs it when
// it has no drop-down; in an open drop-down a letter chooses its entry, the
// arrows move among the entries, Enter and Space choose the focused one,
// Escape closes it, Tab closes it and goes on; other keys do nothing there.
std::optional<KeyAction> MenuKey(const KeyContext& context, const KeyPress& press) {
  const MenuState& menu = *context.menu;
  const Modifiers& held = press.modifiers;
  const bool chord = held.alt && !held.meta && (!held.ctrl || context.convention.menuOnCtrlAlt);
  const char letter = LetterOf(press);
  if (chord && letter != '\0') {
    if (const std::optional<MenuEntry> entry = menu.EntryWithLetter(kOnBar, letter)) {
      const auto kind = HasEntries(*entry) ? KeyAction::Menu::Open : KeyAction::Menu::Choose;
      return KeyAction{.menu = kind, .menuEntry = entry, .taken = true};
    }
  }
  if (!context.openDropDown) return std::nullopt;
  const MenuEntry dropDown = *context.openDropDown;
  if (held.ctrl || held.meta) return KeyAction{};
  switch (press.key) {
    case Key::Escape: return KeyAction{.menu = KeyAction::Menu::Close, .taken = true};
    case Key::Down:
    case Key::Up:
      return KeyAction{.menu = KeyAction::Menu::FocusEntry,
                       .menuEntry = NeighbourEntry(dropDown, context.focusedEntry, press.key == Key::Down),
                       .taken = true};
    case Key::Enter:
    case Key::Space:
      if (!context.focusedEntry) return KeyAction{.taken = true};
      return KeyAction{.menu = KeyAction::Menu::Choose, .menuEntry = context.focusedEntry, .taken = true};
    case Key::Tab: {
      KeyAction action = TabKey(context, !held.shift);
      action.menu = KeyAction::Menu::Close;
      return action;
    }
    default: break;
  }
  if (const std::optional<MenuEntry> entry = menu.EntryWithLetter(dropDown, letter))
    return KeyAction{.menu = KeyAction::Menu::Choose, .menuEntry = entry, .taken = true};
  return KeyAction{};
}

}  // namespace

KeyAction WhatKeyDoes(const KeyContext& context, const KeyPress& press) {
  if (!context.convention.nativeMenu && context.menu != nullptr) {
    if (const std::optional<KeyAction> action = MenuKey(context, press)) return *action;
  }
  const Modifiers& held = press.modifiers;
  switch (press.key) {
    case Key::Tab:
      // Ctrl+Tab and Alt+Tab are not the window's.
      if (held.ctrl || held.alt || held.meta) return {};
      return TabKey(context, !held.shift);
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
      if (held.alt || held.meta) return {};
      return ArrowKey(context, press.key == Key::Right || press.key == Key::Down);
    case Key::Enter: return EnterKey(context, press);
    default: return TypedKey(context, press);
  }
}

std::optional<char> KeyFilterCharacter(const KeyPress& press) {
  const Modifiers& held = press.modifiers;
  if ((held.alt && !held.ctrl) || held.meta) return std::nullopt;
  switch (press.key) {
    case Key::Enter: return held.ctrl ? '\n' : '\r';
    case Key::Backspace: return '\b';
    case Key::Escape: return '\x1b';
    default: break;
  }
  const char32_t c = press.character;
  if (c == 0 || c >= 0x80) return std::nullopt;
  const bool latin = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (held.ctrl && !held.alt && latin) return static_cast<char>(c & 0x1F);
  return static_cast<char>(c);
}

}  // namespace stelvaro
