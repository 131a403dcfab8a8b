// The window's keys in the page: Tab in the window's tab order, arrows among
// a parent's controls, Enter on push buttons, Shift+Enter and typed
// characters on Go, and the menu's letters. The page's own defaults for
// these keys are replaced, so that every front end moves the same way.
#include <emscripten/html5.h>

#include <string_view>

#include "form/tab_order.h"
#include "form/touch_arrangement.h"
#include "web/t_form1.h"

namespace stelvaro {

bool TForm1::KeyDown(const EmscriptenKeyboardEvent& event) {
  const std::string_view key = event.key;
  if (errorBox_ != nullptr && errorBox_->IsOpen()) return errorBox_->KeyDown(key);
  if (menu_.KeyDown(key, event.altKey, event.ctrlKey || event.metaKey)) return true;
  if (event.altKey || event.ctrlKey || event.metaKey) return false;
  if (key == "Tab") {
    menu_.CloseDropDown();
    return TabKey(!event.shiftKey);
  }
  const std::optional<Component> focused = FocusedComponent();
  if (!focused) return false;
  const ComponentDefinition& definition = Definition(*focused);
  if (definition.kind == ComponentKind::Edit) return false;  // edit fields use the keys themselves
  if (key == "ArrowRight" || key == "ArrowDown") return ArrowKey(*focused, true);
  if (key == "ArrowLeft" || key == "ArrowUp") return ArrowKey(*focused, false);
  if (definition.kind != ComponentKind::Button) return false;
  if (key == "Enter") {
    // Enter clicks the focused button and goes no further; Shift+Enter is a
    // carriage return for the button's key filter.
    if (!event.shiftKey) {
      Clicked(*focused);
    } else if (definition.keyPress != nullptr) {
      char carriageReturn = '\r';
      Run([&] { (handlers_.*definition.keyPress)(carriageReturn); });
    }
    return true;
  }
  // Other characters typed on the button reach its key filter; none shows.
  if (definition.keyPress != nullptr && (key.size() == 1 || key == "Backspace")) {
    char typed = key == "Backspace" ? '\b' : key[0];
    if (static_cast<unsigned char>(typed) < 0x80) Run([&] { (handlers_.*definition.keyPress)(typed); });
  }
  return false;
}

bool TForm1::TabKey(bool forward) {
  // In the order the reader sees the controls in.
  const std::vector<Component> order = TouchArrangementShown() ? TouchTabOrder() : TabOrder();
  const std::optional<Component> next = NextTabStop(order, FocusedComponent(), forward, [this](Component candidate) {
    return IsTabStop(candidate, checked_[IndexOf(candidate)]) && Usable(candidate);
  });
  if (!next) return false;
  Focus(*next);
  // An edit field entered from the keyboard selects its text.
  if (Definition(*next).kind == ComponentKind::Edit) ElementOf(*next).call<void>("select");
  return true;
}

bool TForm1::ArrowKey(Component focused, bool forward) {
  const auto target = ArrowTarget(focused, forward, [this](Component c) { return Usable(c); });
  if (!target) return true;
  Focus(*target);
  if (ArrowChecks(kWebArrowOptionRule, focused, checked_[IndexOf(focused)], *target, checked_[IndexOf(*target)]))
    Check(*target);
  return true;
}

}  // namespace stelvaro
