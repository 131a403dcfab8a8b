#include "form/form1_handlers.h"

#include "calc/body_proportions.h"
#include "calc/nutrition.h"
#include "calc/result_lines.h"
#include "form/links.h"
#include "form/window_fields.h"

namespace stelvaro {

// An error in the body proportions skips the nutrition. The lines written
// before an error stand; it then goes to the error reporter.
void Form1Handlers::Go() {
  const WindowInputs inputs(view_);
  ShowResultLines(view_, GoLines(inputs.Texts(), separator_), inputs.Texts());
}

// Empties the two measurements and the twelve result lines; the options
// chosen and the factor fields stay for the next Go.
void Form1Handlers::Clear() {
  view_.SetText(Component::Edit1, {});
  view_.SetText(Component::Edit2, {});
  for (Result result : kBodyResults) view_.SetCaption(LabelOf(result), {});
  for (Result result : kNutritionResults) view_.SetCaption(LabelOf(result), {});
}

void Form1Handlers::WriteFactor(const Factor& factor) {
  view_.SetText(EditOf(factor.input), FactorText(factor, separator_));
}

void Form1Handlers::Button1Click() { Go(); }
void Form1Handlers::N3Click() { Go(); }
void Form1Handlers::Button2Click() { Clear(); }
void Form1Handlers::N2Click() { Clear(); }
void Form1Handlers::Button3Click() { view_.Close(); }
void Form1Handlers::N4Click() { view_.Close(); }

// Shift+Enter on the Go button arrives here as a carriage return: the body
// proportions only. Other characters are let through or discarded; on a
// button neither shows. The one separator let through is the one in use.
void Form1Handlers::Button1KeyPress(char& Key) {
  if (Key == '\r') {
    const WindowInputs inputs(view_);
    ShowResultLines(view_, BodyProportionLines(inputs.Texts(), separator_), inputs.Texts());
    return;
  }
  const bool digit = Key >= '0' && Key <= '9';
  const bool firstSeparator = Key == separator_ && view_.Text(Component::Edit1).find(separator_) == std::string::npos;
  if (Key != '\b' && !digit && !firstSeparator) Key = '\0';
}

// Each option button stands for one choice of its group.
void Form1Handlers::RadioButton1Click() { WriteFactor(FactorOf(WayOfLife::Sedentary)); }
void Form1Handlers::RadioButton2Click() { WriteFactor(FactorOf(WayOfLife::Active)); }
void Form1Handlers::RadioButton3Click() { WriteFactor(FactorOf(WayOfLife::Athlete)); }
void Form1Handlers::RadioButton4Click() { WriteFactor(FactorOf(WeightGain::Easily)); }
void Form1Handlers::RadioButton5Click() { WriteFactor(FactorOf(WeightGain::Normally)); }
void Form1Handlers::RadioButton6Click() { WriteFactor(FactorOf(WeightGain::Hard)); }
void Form1Handlers::RadioButton7Click() { WriteFactor(FactorOf(Goal::LoseFast)); }
void Form1Handlers::RadioButton8Click() { WriteFactor(FactorOf(Goal::Lose)); }
void Form1Handlers::RadioButton9Click() { WriteFactor(FactorOf(Goal::Gain)); }

void Form1Handlers::N6Click() { view_.OpenLink(kAuthorMailLink); }
void Form1Handlers::Image1Click() { view_.OpenLink(kHomePageLink); }
void Form1Handlers::N7Click() { view_.OpenLink(kProductPageLink); }

}  // namespace stelvaro
