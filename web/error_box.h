#pragma once
// The error box: a modal <dialog> captioned with the application's title,
// the error icon, the message as plain text and an OK button. Enter, Escape
// or OK close it, and the focus goes back to the control that had it when
// the box opened; where none had it, where its owner says.

#include <functional>
#include <string>
#include <string_view>

#include "web/dom.h"

namespace stelvaro {

class ErrorBox {
 public:
  ErrorBox(std::string_view title, std::function<void()> focusWhenNoneHadIt);
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  void Show(std::string_view message);
  bool IsOpen() const;
  // A key while the box is open: Enter and Escape close it. Whether the key
  // was taken.
  bool KeyDown(std::string_view key);
  void Close();

 private:
  val dialog_, text_;
  std::function<void()> focusWhenNoneHadIt_;
  val returnFocus_ = val::null();
};

}  // namespace stelvaro
