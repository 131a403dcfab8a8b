#pragma once
// The main window's keys as the window's key rules (form/key_rules.h) have
// them: each key press taken from the message loop before it is translated,
// and each character typed on a control with a key filter, turned into a
// question to the rules; the answer carried out here.

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "form/form_layout.h"
#include "form/key_rules.h"
#include "form/option_groups.h"
#include "win32/controls.h"

namespace stelvaro {

// Windows' option buttons check the option an arrow reaches; characters come
// as messages of their own after their key's; the menu is Windows' own.
inline constexpr KeyboardConvention kWin32Keys{.charactersApart = true};

class DialogKeys {
 public:
  // `click` clicks a push button; `check` checks an option as a click would.
  DialogKeys(HWND window, const Controls& controls, const OptionGroups& options, std::function<void(Component)> click,
             std::function<void(Component)> check);

  // A key press (WM_KEYDOWN): whether it was used up. A handler's error
  // leaves it: the loop that calls it reports it.
  bool Handle(const MSG& message);
  // A character typed on `control` (WM_CHAR): what its key filter is to get,
  // if anything.
  std::optional<char> FilterCharacter(HWND control, WPARAM character) const;

  // The first tab stop that can take the focus, if any: where the focus goes
  // when the window is first activated.
  HWND FirstTabStop() const;

 private:
  KeyAction Ask(std::optional<Component> focused, const KeyPress& press) const;
  bool IsUsable(Component component) const { return controls_.IsUsable(component); }

  HWND window_;
  const Controls& controls_;
  const OptionGroups& options_;
  std::vector<Component> tabOrder_;
  std::function<void(Component)> click_, check_;
};

}  // namespace stelvaro
