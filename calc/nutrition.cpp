#include "calc/nutrition.h"

#include <string>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/number_to_text.h"
#include "calc/store_double.h"
#include "calc/text_to_number.h"

namespace stelvaro {
namespace {

// 45 / 100 rounded once: the extended value nearest to 0.45.
constexpr Extended kKilogramsPerPound = Extended::FromUnsigned(45) / Extended::FromUnsigned(100);
constexpr Extended kKilocaloriesPerGramOfProtein = Extended::FromUnsigned(4);

void WriteLine(FormFields& form, ResultLabel label, std::string_view prefix, double value, std::string_view suffix,
               char separator) {
  std::string caption(prefix);
  caption.append(NumberToText(value, separator)).append(suffix);
  form.SetCaption(label, std::move(caption));
}

}  // namespace

void ShowNutrition(FormFields& form) { ShowNutrition(form, DecimalSeparator()); }

void ShowNutrition(FormFields& form, char separator) {
  // The factors stay extended; only the weight and the results are stored as
  // doubles. The order of reading decides which lines a bad field leaves alone.
  const double weight = StoreDouble(TextToNumber(form.FieldText(EditField::Edit1), separator));
  const Extended caloriesPerPound = TextToNumber(form.FieldText(EditField::Edit4), separator);
  const double norm = StoreDouble(caloriesPerPound * (Extended::FromDouble(weight) / kKilogramsPerPound));
  WriteLine(form, kNutritionLabels[0], "Ваша норма калорий в сутки ", norm, " ккал", separator);

  const Extended proteinPerKilogram = TextToNumber(form.FieldText(EditField::Edit3), separator);
  const double protein = StoreDouble(proteinPerKilogram * Extended::FromDouble(weight));
  WriteLine(form, kNutritionLabels[1], "Протеина в сутки  ", protein, " грамм", separator);

  const double proteinCalories = StoreDouble(Extended::FromDouble(protein) * kKilocaloriesPerGramOfProtein);
  WriteLine(form, kNutritionLabels[2], "Что составит  ", proteinCalories, " ккал", separator);

  const Extended goalOffset = TextToNumber(form.FieldText(EditField::Edit5), separator);
  const double newNorm = StoreDouble(goalOffset + Extended::FromDouble(norm));
  WriteLine(form, kNutritionLabels[3], "Новая норма калорий  ", newNorm, " ккал", separator);
}

}  // namespace stelvaro
