#include "cli/go_command.h"

#include "calc/body_proportions.h"
#include "calc/error_text.h"
#include "calc/errors.h"
#include "calc/nutrition.h"

namespace stelvaro {
namespace {

class StoredForm final : public FormFields {
 public:
  StoredForm(GoInputs inputs, GoOutcome& outcome) : outcome_(outcome) {
    texts_[IndexOf(EditField::Edit1)] = std::move(inputs.weight);
    texts_[IndexOf(EditField::Edit2)] = std::move(inputs.wrist);
    texts_[IndexOf(EditField::Edit3)] = std::move(inputs.protein);
    texts_[IndexOf(EditField::Edit4)] = std::move(inputs.calorie);
    texts_[IndexOf(EditField::Edit5)] = std::move(inputs.goal);
  }

  // Go reads each field once, so the text is handed over rather than copied;
  // a second read would be a change in the calculations and must not pass
  // unnoticed with an empty text.
  std::string FieldText(EditField field) const override {
    const std::size_t index = IndexOf(field);
    if (taken_[index]) throw Exception("edit field " + std::to_string(index + 1) + " read twice in one Go");
    taken_[index] = true;
    lastRead_ = field;
    return std::move(texts_[index]);
  }

  std::optional<EditField> LastRead() const { return lastRead_; }

  void SetCaption(ResultLabel label, std::string caption) override {
    outcome_.captions[IndexOf(label)] = std::move(caption);
    outcome_.written[IndexOf(label)] = true;
  }

 private:
  mutable std::array<std::string, kEditFieldCount> texts_;
  mutable std::array<bool, kEditFieldCount> taken_{};
  mutable std::optional<EditField> lastRead_;
  GoOutcome& outcome_;
};

}  // namespace

GoOutcome RunGo(GoInputs inputs) {
  GoOutcome outcome;
  StoredForm form(std::move(inputs), outcome);
  try {
    ShowBodyProportions(form);
    ShowNutrition(form);
  } catch (const EAbort&) {
    // silent, as in the window
  } catch (const EConvertError& error) {
    // The conversion that failed read the field last.
    outcome.rejectedField = form.LastRead();
    outcome.error = ErrorBoxText(error.Message());
  } catch (const Exception& error) {
    outcome.error = ErrorBoxText(error.Message());
  }
  return outcome;
}

}  // namespace stelvaro
