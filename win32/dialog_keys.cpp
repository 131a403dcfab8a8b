/*
 * Handle filters key presses meant for the window or its descendants and returns whether the
 * message was used up. Tab and the arrows ask the tab order rules for a target, passing them a
 * test of the controls' live state, and then move the focus. Enter, and an arrow that lands on an
 * option to be checked, end in the callbacks given at construction.
 */
#include "win32/dialog_keys.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "form/tab_order.h"

namespace stelvaro {

DialogKeys::DialogKeys(HWND window, const Controls& controls, std::function<void(Component)> press,
                       std::function<void(Component)> check)
    : window_(window), controls_(controls), press_(std::move(press)), check_(std::move(check)) {}

bool DialogKeys::IsUsableTabStop(Component component) const {
  return controls_.IsUsable(component) && IsTabStop(component, controls_.IsChecked(component));
}

HWND DialogKeys::FirstTabStop() const {
  // Starting from no component makes the forward search begin at the head of the order.
  const std::optional<Component> first =
      NextTabStop(std::nullopt, true, [this](Component candidate) { return IsUsableTabStop(candidate); });
  return first ? controls_.Of(*first) : nullptr;
}

void DialogKeys::FocusFromKeyboard(Component component) {
  SetFocus(controls_.Of(component));
  if (Definition(component).kind == ComponentKind::Edit) SendMessageW(controls_.Of(component), EM_SETSEL, 0, -1);
}

bool DialogKeys::Handle(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) return false;
  // GetKeyState sets the high bit while a key is down, which makes the result negative.
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool control = GetKeyState(VK_CONTROL) < 0;
  HWND focused = GetFocus();
  switch (message.wParam) {
    // Ctrl+Tab is not taken and goes on as an ordinary message.
    case VK_TAB: return !control && Tab(shift);
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return Arrow(focused, message);
    case VK_RETURN: {
      // Enter alone clicks the focused push button; with Shift it goes on as
      // a character.
      const std::optional<Component> on = controls_.ComponentOf(focused);
      if (shift || control || !on || Definition(*on).kind != ComponentKind::Button) return false;
      press_(*on);
      return true;
    }
    default: return false;
  }
}

// The next tab stop in tab order, wrapping; backwards with Shift. From outside
// the order, the first (or, backwards, the last).
bool DialogKeys::Tab(bool backwards) {
  const std::optional<Component> next = NextTabStop(controls_.ComponentOf(GetFocus()), !backwards,
                                                    [this](Component candidate) { return IsUsableTabStop(candidate); });
  if (next) FocusFromKeyboard(*next);
  // Used up even when no control can take the focus, so the Tab never reaches the focused control
  // as a character.
  return true;
}

bool DialogKeys::Arrow(HWND focused, const MSG& message) {
  const std::optional<Component> from = controls_.ComponentOf(focused);
  const std::vector<Component> order = TabOrder();
  // A focus outside the tab order leaves the arrow to whichever window has it.
  if (!from || std::ranges::find(order, *from) == order.end()) return false;
  // Edit fields use the arrows themselves.
  if ((SendMessageW(focused, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&message)) & DLGC_WANTARROWS) != 0)
    return false;
  const bool forward = message.wParam == VK_RIGHT || message.wParam == VK_DOWN;
  const std::optional<Component> to =
      ArrowTarget(*from, forward, [this](Component candidate) { return controls_.IsUsable(candidate); });
  // With nowhere to go the arrow is still used up.
  if (!to) return true;
  // Read before the focus moves, since what runs on the focus change could alter it; the target's
  // state is read afterwards.
  const bool fromChecked = controls_.IsChecked(*from);
  FocusFromKeyboard(*to);
  if (ArrowChecks(kWin32ArrowOptionRule, *from, fromChecked, *to, controls_.IsChecked(*to))) check_(*to);
  return true;
}

}  // namespace stelvaro
