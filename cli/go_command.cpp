/*
 * Puts the five input texts into the slots the calculation indexes by Input, runs it, and repacks
 * its lines and any error as a GoOutcome.
 */
#include "cli/go_command.h"

#include "calc/error_text.h"
#include "calc/result_lines.h"

namespace stelvaro {

GoOutcome RunGo(const GoInputs& inputs, char separator) {
  InputTexts texts;
  texts[IndexOf(Input::Weight)] = inputs.weight;
  texts[IndexOf(Input::Wrist)] = inputs.wrist;
  texts[IndexOf(Input::ProteinPerKilogram)] = inputs.protein;
  texts[IndexOf(Input::CaloriesPerPound)] = inputs.calorie;
  texts[IndexOf(Input::GoalOffset)] = inputs.goal;
  ResultLines result = GoLines(texts, separator);
  GoOutcome outcome;
  outcome.lines = std::move(result.lines);
  // The lines moved out above stay in the outcome even beside an error.
  if (result.error) {
    outcome.error = ErrorBoxText(ErrorMessage(*result.error, texts));
    outcome.inputs = result.error->inputs.ToVector();
  }
  return outcome;
}

}  // namespace stelvaro
