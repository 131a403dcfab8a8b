#include "cli/go_command.h"

#include "calc/body_proportions.h"
#include "calc/error_text.h"
#include "calc/errors.h"
#include "calc/nutrition.h"

namespace stelvaro {
namespace {

class StoredForm final : public CalculationFields {
 public:
  StoredForm(GoInputs inputs, GoOutcome& outcome) : outcome_(outcome) {
    texts_[IndexOf(Input::Weight)] = std::move(inputs.weight);
    texts_[IndexOf(Input::Wrist)] = std::move(inputs.wrist);
    texts_[IndexOf(Input::ProteinPerKilogram)] = std::move(inputs.protein);
    texts_[IndexOf(Input::CaloriesPerPound)] = std::move(inputs.calorie);
    texts_[IndexOf(Input::GoalOffset)] = std::move(inputs.goal);
  }

  // Go reads each input once, so the text is handed over rather than copied;
  // a second read would be a change in the calculations and must not pass
  // unnoticed with an empty text.
  std::string TakeInput(Input input) override {
    const std::size_t index = IndexOf(input);
    if (taken_[index]) throw Exception("input " + std::to_string(index) + " read twice in one Go");
    taken_[index] = true;
    return std::move(texts_[index]);
  }

  void WriteResult(Result result, ResultLine line) override { outcome_.lines[IndexOf(result)] = std::move(line); }

 private:
  std::array<std::string, kInputCount> texts_;
  std::array<bool, kInputCount> taken_{};
  GoOutcome& outcome_;
};

}  // namespace

GoOutcome RunGo(GoInputs inputs, char separator) {
  GoOutcome outcome;
  StoredForm form(std::move(inputs), outcome);
  try {
    ShowBodyProportions(form, separator);
    ShowNutrition(form, separator);
  } catch (const EAbort&) {
    // silent, as in the window
  } catch (const EConvertError& error) {
    if (error.RejectedInput()) outcome.inputs.push_back(*error.RejectedInput());
    outcome.error = ErrorBoxText(error.Message());
  } catch (const EOverflow& error) {
    outcome.inputs = error.Inputs();
    outcome.error = ErrorBoxText(error.Message());
  } catch (const Exception& error) {
    outcome.error = ErrorBoxText(error.Message());
  }
  return outcome;
}

}  // namespace stelvaro
