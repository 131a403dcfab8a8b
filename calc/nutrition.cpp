#include "nutrition.h"

#include <string>

#include "extended_arithmetic.h"
#include "number_to_text.h"
#include "text_to_number.h"

namespace stelvaro {
namespace {

constexpr long double kKilogramsPerPound = 0.45L;  // the nearest extended value
constexpr long double kKilocaloriesPerGramOfProtein = 4.0L;

void WriteLine(FormFields& form, std::string_view label, std::string_view prefix, double value,
               std::string_view suffix) {
  std::string caption(prefix);
  caption.append(NumberToText(value)).append(suffix);
  form.SetCaption(label, std::move(caption));
}

}  // namespace

void ShowNutrition(FormFields& form) {
  ExtendedPrecisionScope extended;
  // The factors stay extended; only the weight and the results are stored as
  // doubles. The order of reading decides which lines a bad field leaves alone.
  const double weight = StoreDouble(TextToNumber(form.FieldText("Edit1")));
  const long double caloriesPerPound = TextToNumber(form.FieldText("Edit4"));
  const double norm = StoreDouble(caloriesPerPound * (weight / kKilogramsPerPound));
  WriteLine(form, kNutritionLabels[0], "Ваша норма калорий в сутки ", norm, " ккал");

  const long double proteinPerKilogram = TextToNumber(form.FieldText("Edit3"));
  const double protein = StoreDouble(proteinPerKilogram * weight);
  WriteLine(form, kNutritionLabels[1], "Протеина в сутки  ", protein, " грамм");

  const double proteinCalories = StoreDouble(protein * kKilocaloriesPerGramOfProtein);
  WriteLine(form, kNutritionLabels[2], "Что составит  ", proteinCalories, " ккал");

  const long double goalOffset = TextToNumber(form.FieldText("Edit5"));
  const double newNorm = StoreDouble(goalOffset + norm);
  WriteLine(form, kNutritionLabels[3], "Новая норма калорий  ", newNorm, " ккал");
}

}  // namespace stelvaro
