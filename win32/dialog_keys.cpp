/*
 * Translates Windows key messages into questions for the shared key rules and carries out the
 * answers. Key presses and typed characters both pass through Ask, which decides nothing itself.
 * Focus, modifiers and usability are read afresh for each question; only the tab order is kept
 * from construction.
 */
#include "win32/dialog_keys.h"

#include <utility>

#include "form/tab_order.h"

namespace stelvaro {
namespace {

Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_TAB: return Key::Tab;
    case VK_RETURN: return Key::Enter;
    case VK_SPACE: return Key::Space;
    case VK_ESCAPE: return Key::Escape;
    case VK_BACK: return Key::Backspace;
    case VK_LEFT: return Key::Left;
    case VK_RIGHT: return Key::Right;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    default: return Key::Other;  // what it types comes as a character
  }
}

// GetKeyState sets the high bit of its SHORT while a key is down, which makes the value negative.
bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

Modifiers HeldNow() {
  return {
      .shift = Held(VK_SHIFT), .ctrl = Held(VK_CONTROL), .alt = Held(VK_MENU), .meta = Held(VK_LWIN) || Held(VK_RWIN)};
}

}  // namespace

// The controls and options are held by reference: they must outlive this object, and later changes
// to them are seen here.
DialogKeys::DialogKeys(HWND window, const Controls& controls, const OptionGroups& options,
                       std::function<void(Component)> click, std::function<void(Component)> check)
    : window_(window),
      controls_(controls),
      options_(options),
      tabOrder_(TabOrder(kWin32Keys)),
      click_(std::move(click)),
      check_(std::move(check)) {}

KeyAction DialogKeys::Ask(std::optional<Component> focused, const KeyPress& press) const {
  const KeyContext context{kWin32Keys, tabOrder_, options_, [this](Component c) { return IsUsable(c); }, focused};
  return WhatKeyDoes(context, press);
}

HWND DialogKeys::FirstTabStop() const {
  const std::optional<Component> first = NextTabStop(tabOrder_, std::nullopt, true, [this](Component candidate) {
    return IsTabStop(candidate, options_, kWin32Keys) && IsUsable(candidate);
  });
  return first ? controls_.Of(*first) : nullptr;
}

bool DialogKeys::Handle(const MSG& message) {
  // Keys pressed with Alt arrive as WM_SYSKEYDOWN and so pass through untouched, as do messages
  // for windows outside this one.
  if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  const KeyAction action =
      Ask(controls_.ComponentOf(GetFocus()), {.key = KeyOf(message.wParam), .modifiers = HeldNow()});
  // The focus moves before the check and click handlers run, so they find it on its new control,
  // and it stays moved if one throws.
  if (action.focus) {
    HWND target = controls_.Of(*action.focus);
    SetFocus(target);
    if (action.selectAll) SendMessageW(target, EM_SETSEL, 0, -1);
  }
  if (action.check) check_(*action.check);
  if (action.click) click_(*action.click);
  return action.taken;
}

// The question is asked for the control that got the character, not for GetFocus; only the
// answer's filter is used.
std::optional<char> DialogKeys::FilterCharacter(HWND control, WPARAM character) const {
  const KeyPress press{.key = Key::Character, .modifiers = HeldNow(), .character = static_cast<char32_t>(character)};
  return Ask(controls_.ComponentOf(control), press).filter;
}

}  // namespace stelvaro
