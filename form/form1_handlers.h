#pragma once
// What the main window does, apart from drawing: its event handlers, under
// their design names. A front end forwards each event here (see
// form/form_view.h); none of the handlers catches anything: an error ends the
// handler and goes to the front end's error reporter.

#include "calc/factor_texts.h"
#include "form/form_view.h"

namespace stelvaro {

class Form1Handlers {
 public:
  // `separator`: the decimal separator every conversion uses, the user's
  // locale's; its owner reads it at start-up and again on every settings
  // change, and hands it over here.
  Form1Handlers(FormView& view, char separator) : view_(view), separator_(separator) {}

  char DecimalSeparator() const { return separator_; }
  void SetDecimalSeparator(char separator) { separator_ = separator; }

  // Go: the body proportions, then the nutrition.
  void Button1Click();
  void N3Click();
  // Shift+Enter on Go: the body proportions only. Other keys on the button.
  void Button1KeyPress(char& Key);
  // Clear.
  void Button2Click();
  void N2Click();
  // Exit.
  void Button3Click();
  void N4Click();
  // The options write their factor into the hidden factor field.
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void RadioButton6Click();
  void RadioButton7Click();
  void RadioButton8Click();
  void RadioButton9Click();
  // The links: the author's mail, the home page, the product page.
  void N6Click();
  void Image1Click();
  void N7Click();

 private:
  void Go();
  void Clear();
  void WriteFactor(const Factor& factor);

  FormView& view_;
  char separator_;
};

}  // namespace stelvaro
