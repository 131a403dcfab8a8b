#pragma once
// The calculations' inputs and results on the window: which edit field holds
// each input and which label shows each result line.

#include "calc/calculation_fields.h"
#include "form/form_view.h"

namespace stelvaro {

Component EditOf(Input input);
Component LabelOf(Result result);

// The calculations reading and writing through a front end: a result line is
// shown as one caption.
class WindowFields final : public CalculationFields {
 public:
  explicit WindowFields(FormView& view) : view_(view) {}
  std::string TakeInput(Input input) override;
  void WriteResult(Result result, ResultLine line) override;

 private:
  FormView& view_;
};

}  // namespace stelvaro
