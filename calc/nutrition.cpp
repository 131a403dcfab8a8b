#include "calc/nutrition.h"

#include <string>
#include <string_view>

#include "calc/input_number.h"
#include "calc/number_to_text.h"
#include "calc/store_double.h"

namespace stelvaro {
namespace {

// 45 / 100 rounded once: the extended value nearest to 0.45.
constexpr Extended kKilogramsPerPound = Extended::FromUnsigned(45) / Extended::FromUnsigned(100);
constexpr Extended kKilocaloriesPerGramOfProtein = Extended::FromUnsigned(4);

void WriteLine(CalculationFields& fields, Result result, std::string_view prefix, double value, std::string_view unit,
               char separator) {
  fields.WriteResult(result, ResultLine{prefix, NumberToText(value, separator), unit});
}

}  // namespace

void ShowNutrition(CalculationFields& fields, char separator) {
  // The factors stay extended; only the weight and the results are stored as
  // doubles. The order of reading decides which lines a bad field leaves alone.
  // An overflow names every input its value was computed from.
  const double weight = StoreDouble(InputNumber(fields, Input::Weight, separator), {Input::Weight});
  const Extended caloriesPerPound = InputNumber(fields, Input::CaloriesPerPound, separator);
  const double norm = StoreDouble(caloriesPerPound * (Extended::FromDouble(weight) / kKilogramsPerPound),
                                  {Input::Weight, Input::CaloriesPerPound});
  WriteLine(fields, kNutritionResults[0], "Ваша норма калорий в сутки ", norm, " ккал", separator);

  const Extended proteinPerKilogram = InputNumber(fields, Input::ProteinPerKilogram, separator);
  const double protein =
      StoreDouble(proteinPerKilogram * Extended::FromDouble(weight), {Input::Weight, Input::ProteinPerKilogram});
  WriteLine(fields, kNutritionResults[1], "Протеина в сутки  ", protein, " грамм", separator);

  const double proteinCalories = StoreDouble(Extended::FromDouble(protein) * kKilocaloriesPerGramOfProtein,
                                             {Input::Weight, Input::ProteinPerKilogram});
  WriteLine(fields, kNutritionResults[2], "Что составит  ", proteinCalories, " ккал", separator);

  const Extended goalOffset = InputNumber(fields, Input::GoalOffset, separator);
  const double newNorm =
      StoreDouble(goalOffset + Extended::FromDouble(norm), {Input::Weight, Input::CaloriesPerPound, Input::GoalOffset});
  WriteLine(fields, kNutritionResults[3], "Новая норма калорий  ", newNorm, " ккал", separator);
}

}  // namespace stelvaro
