#pragma once
// The calculations' inputs and results on the window: which edit field holds
// each input and which label shows each result line.

#include <array>
#include <string>

#include "calc/calculation_fields.h"
#include "calc/result_lines.h"
#include "form/form_view.h"

namespace stelvaro {

Component EditOf(Input input);
Component LabelOf(Result result);

// The five input texts as the window's fields hold them now.
class WindowInputs {
 public:
  explicit WindowInputs(const FormView& view);
  WindowInputs(const WindowInputs&) = delete;  // the views point into this object's own texts
  WindowInputs& operator=(const WindowInputs&) = delete;
  const InputTexts& Texts() const { return views_; }

 private:
  std::array<std::string, kInputCount> texts_;
  InputTexts views_;
};

// Shows each line that was written as its label's caption; the others keep
// theirs. Then an error goes to the error reporter, as the exception it shows.
void ShowResultLines(FormView& view, const ResultLines& lines, const InputTexts& texts);

}  // namespace stelvaro
