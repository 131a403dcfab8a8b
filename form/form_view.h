#pragma once
// What the window's handlers need of the screen, and nothing else. A front end (the Qt window,
// a native one) provides it:
//  - creates a control for every row of FormComponents() and FormMenu(),
//    under its parent, with its design name, and draws it;
//  - runs a row's `click` handler on Form1Handlers when the control is
//    clicked (an option: when it becomes checked; a menu entry: when chosen),
//    and Button1's `keyPress` for each character typed while Button1 has the
//    focus (Shift+Enter arrives as '\r'); setting the character to '\0'
//    swallows it;
//  - hands any exception a handler raises to its error reporter: the
//    handlers catch nothing;
//  - implements the calls below. Texts are UTF-8, shown as plain text.

#include <string>
#include <string_view>

#include "form/form_layout.h"
#include "form/handler_runner.h"

namespace stelvaro {

class FormView {
 public:
  virtual ~FormView() = default;

  // An edit field's text as it stands, and replacing it.
  virtual std::string Text(Component edit) const = 0;
  virtual void SetText(Component edit, std::string_view text) = 0;
  // A label's caption.
  virtual void SetCaption(Component label, std::string_view caption) = 0;
  // Closes the window as its close box would, which ends the program.
  virtual void Close() = 0;
  // Opens a link with the desktop's handler for its scheme; a link that
  // cannot be opened fails silently.
  virtual void OpenLink(std::string_view address) = 0;
};

}  // namespace stelvaro
