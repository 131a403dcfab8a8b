#include "cli/go_command.h"

#include "calc/body_proportions.h"
#include "calc/error_text.h"
#include "calc/errors.h"
#include "calc/nutrition.h"

namespace stelvaro {
namespace {

class StoredForm final : public FormFields {
 public:
  StoredForm(GoInputs inputs, GoOutcome& outcome) : inputs_(std::move(inputs)), outcome_(outcome) {}

  // Go reads each field once, so the text is handed over rather than copied;
  // a second read would be a change in the calculations and must not pass
  // unnoticed with an empty text.
  std::string FieldText(std::string_view edit) const override {
    auto& [name, text, taken] = Slot(edit);
    if (taken) throw Exception(std::string(name) + " read twice in one Go");
    taken = true;
    lastRead_ = name;
    return std::move(text);
  }

  std::string_view LastRead() const { return lastRead_; }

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
      if (kNutritionLabels[i] == label) return kBodyLabels.size() + i;
    }
    throw Exception("no result label named " + std::string(label));
  }

  struct Field {
    std::string_view name;
    std::string& text;
    bool taken = false;
  };

  Field& Slot(std::string_view edit) const {
    for (Field& field : fields_) {
      if (field.name == edit) return field;
    }
    throw Exception("no edit field named " + std::string(edit));
  }

  mutable GoInputs inputs_;
  mutable std::array<Field, 5> fields_{{{"Edit1", inputs_.weight},
                                        {"Edit2", inputs_.wrist},
                                        {"Edit3", inputs_.protein},
                                        {"Edit4", inputs_.calorie},
                                        {"Edit5", inputs_.goal}}};
  mutable std::string_view lastRead_;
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
