/*
 * Ties the calculations' inputs and results to the form through two tables indexed by enumerator,
 * used for reading the fields, writing the captions and looking up single components.
 */
#include "form/window_fields.h"

#include "calc/calculation_error.h"

namespace stelvaro {
namespace {

// In the order of Input and of Result.
constexpr std::array<Component, kInputCount> kInputEdits = {Component::Edit1, Component::Edit2, Component::Edit3,
                                                            Component::Edit4, Component::Edit5};
constexpr std::array<Component, kResultCount> kResultLabels = {
    Component::label3,  Component::Label4,  Component::Label14, Component::Label15,
    Component::Label16, Component::Label17, Component::Label18, Component::Label19,
    Component::Label6,  Component::Label8,  Component::Label9,  Component::Label10};

}  // namespace

Component EditOf(Input input) { return kInputEdits.at(IndexOf(input)); }
Component LabelOf(Result result) { return kResultLabels.at(IndexOf(result)); }

WindowInputs::WindowInputs(const FormView& view) {
  for (std::size_t i = 0; i < kInputCount; ++i) {
    texts_[i] = view.Text(kInputEdits[i]);
    // Taken only once the string is in its final place in texts_, whose characters the view refers
    // to.
    views_[i] = texts_[i];
  }
}

void ShowResultLines(FormView& view, const ResultLines& lines, const InputTexts& texts) {
  for (std::size_t i = 0; i < kResultCount; ++i) {
    if (lines.lines[i]) view.SetCaption(kResultLabels[i], lines.lines[i]->Caption());
  }
  // Last, because it throws: the lines written before the error are on the window by then.
  if (lines.error) RaiseCalculationError(*lines.error, texts);
}

}  // namespace stelvaro
