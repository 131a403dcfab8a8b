#pragma once
// The keys a dialog box answers, for the main window: Tab and Shift+Tab through
// the tab stops, the arrows among the controls of one parent, and Enter on a
// push button. Taken from the message loop before the message is translated.

#include <windows.h>

#include <functional>

#include "form/form_layout.h"
#include "win32/controls.h"

namespace stelvaro {

class DialogKeys {
 public:
  // `press` clicks a push button; `check` checks an option as a click would.
  DialogKeys(HWND window, const Controls& controls, std::function<void(Component)> press,
             std::function<void(Component)> check);

  // Whether the message was used up. A handler's error leaves it: the loop
  // that calls it reports it.
  bool Handle(const MSG& message);

  // The first tab stop that can take the focus, if any: where the focus goes
  // when the window is first activated.
  HWND FirstTabStop() const;

 private:
  bool Tab(bool backwards);
  bool Arrow(HWND focused, const MSG& message);
  // An edit field entered from the keyboard selects all its text.
  void FocusFromKeyboard(Component component);
  bool IsUsableTabStop(Component component) const;

  HWND window_;
  const Controls& controls_;
  std::function<void(Component)> press_, check_;
};

}  // namespace stelvaro
