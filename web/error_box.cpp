/*
 * Builds the dialog once, in the constructor, and reuses it for each message. Show fills in the
 * text, remembers the focused element in returnFocus_ and opens the dialog; Close, reached from
 * the OK button or KeyDown, uses that element up again.
 */
#include "web/error_box.h"

#include <emscripten/html5.h>

#include <utility>

#include "form/box_text.h"

namespace stelvaro {

ErrorBox::ErrorBox(std::string_view title, std::function<void()> focusWhenNoneHadIt)
    : dialog_(NewElement("dialog")), text_(NewElement("p")), focusWhenNoneHadIt_(std::move(focusWhenNoneHadIt)) {
  SetAttribute(dialog_, "id", "ErrorBox");
  SetAttribute(dialog_, "role", "alertdialog");
  SetAttribute(dialog_, "aria-labelledby", "ErrorBoxTitle");
  SetAttribute(dialog_, "aria-describedby", "ErrorBoxText");
  val caption = NewElement("h1");
  SetAttribute(caption, "id", "ErrorBoxTitle");
  SetTextContent(caption, title);
  val icon = NewElement("span");
  SetAttribute(icon, "class", "error-icon");
  SetAttribute(icon, "aria-hidden", "true");
  SetAttribute(text_, "id", "ErrorBoxText");
  val ok = NewElement("button");
  SetAttribute(ok, "id", "ErrorBoxOk");
  SetAttribute(ok, "type", "button");
  SetTextContent(ok, "OK");
  Append(dialog_, caption);
  Append(dialog_, icon);
  Append(dialog_, text_);
  Append(dialog_, ok);
  Append(Document()["body"], dialog_);
  // The button is looked up by selector, so the dialog has to be in the document by now. The
  // callback keeps a raw pointer to this box, which must therefore outlive the button's clicks.
  emscripten_set_click_callback("#ErrorBoxOk", this, false, [](int, const EmscriptenMouseEvent*, void* box) {
    static_cast<ErrorBox*>(box)->Close();
    return EM_TRUE;
  });
}

void ErrorBox::Show(std::string_view message) {
  // Breaks that the browser honours inside long words, and the middle of a
  // very long text left out, so that the box lays out at once.
  SetTextContent(text_, BoxDisplayText(message, kInvisibleBreak));
  // A second message while the box is open just replaces the text. Recording the focus again would
  // store the box's own OK button as the place to return to.
  if (!IsOpen()) {
    const val focused = Document()["activeElement"];
    // Browsers report the body, or null, when no control has the focus.
    const bool none = focused.isNull() || focused.strictlyEquals(Document()["body"]);
    returnFocus_ = none ? val::null() : focused;
    dialog_.call<void>("showModal");
  }
  ElementById("ErrorBoxOk").call<void>("focus");
}

bool ErrorBox::IsOpen() const { return dialog_["open"].as<bool>(); }

bool ErrorBox::KeyDown(std::string_view key) {
  if (key != "Enter" && key != "Escape") return false;
  Close();
  return true;
}

void ErrorBox::Close() {
  // Without this check a repeated Close would run the owner's focus callback again and move the
  // focus unasked.
  if (!IsOpen()) return;
  dialog_.call<void>("close");
  const val back = std::exchange(returnFocus_, val::null());
  // An element taken out of the page while the box was open can no longer receive the focus, so
  // the owner's callback decides then too.
  if (!back.isNull() && back["isConnected"].as<bool>()) {
    back.call<void>("focus");
  } else {
    focusWhenNoneHadIt_();
  }
}

}  // namespace stelvaro
