/*
 * Carries out the window's Go without a window: StoredForm answers field reads from GoInputs and
 * collects captions in a GoOutcome, while RunGo drives the two calculations over it. Captions land
 * in the outcome as they are set, so those written before a failure are kept beside the error
 * text. Body proportions come first, and if they throw, nutrition is not run.
 */
#include "go_command.h"

#include "body_proportions.h"
#include "error_text.h"
#include "errors.h"
#include "nutrition.h"

namespace stelvaro {
namespace {

class StoredForm final : public FormFields {
 public:
  StoredForm(const GoInputs& inputs, GoOutcome& outcome) : inputs_(inputs), outcome_(outcome) {}

  std::string FieldText(std::string_view edit) const override {
    // Weight is Edit1 and wrist Edit2, the reverse of their order in GoInputs.
    if (edit == "Edit1") return inputs_.weight;
    if (edit == "Edit2") return inputs_.wrist;
    if (edit == "Edit3") return inputs_.protein;
    if (edit == "Edit4") return inputs_.calorie;
    if (edit == "Edit5") return inputs_.goal;
    throw Exception("no edit field named " + std::string(edit));
  }

  void SetCaption(std::string_view label, std::string caption) override {
    const std::size_t index = LabelIndex(label);
    outcome_.captions[index] = std::move(caption);
    outcome_.written[index] = true;
  }

 private:
  static std::size_t LabelIndex(std::string_view label) {
    for (std::size_t i = 0; i < kBodyLabels.size(); ++i) {
      if (kBodyLabels[i] == label) return i;
    }
    for (std::size_t i = 0; i < kNutritionLabels.size(); ++i) {
      // Nutrition captions follow the body ones: with eight body labels, the first nutrition label
      // gets index 8.
      if (kNutritionLabels[i] == label) return kBodyLabels.size() + i;
    }
    throw Exception("no result label named " + std::string(label));
  }

  const GoInputs& inputs_;
  GoOutcome& outcome_;
};

}  // namespace

GoOutcome RunGo(const GoInputs& inputs) {
  GoOutcome outcome;
  StoredForm form(inputs, outcome);
  try {
    ShowBodyProportions(form);
    ShowNutrition(form);
  } catch (const EAbort&) {
    // silent, as in the window
  } catch (const Exception& error) {
    outcome.error = ErrorBoxText(error.Message());
  }
  return outcome;
}

}  // namespace stelvaro
