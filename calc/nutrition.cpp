#include "calc/nutrition.h"

#include "numeric/store_double.h"

namespace stelvaro {
namespace {

// 45 / 100 rounded once: the extended value nearest to 0.45.
constexpr Extended kKilogramsPerPound = Extended::FromUnsigned(45) / Extended::FromUnsigned(100);
constexpr Extended kKilocaloriesPerGramOfProtein = Extended::FromUnsigned(4);

}  // namespace

Calculated<4> Nutrition(const NutritionInputs& inputs) {
  using enum CalculationError::Kind;
  constexpr Input kWeight = Input::Weight, kCalories = Input::CaloriesPerPound, kProtein = Input::ProteinPerKilogram,
                  kGoal = Input::GoalOffset;
  Calculated<4> numbers;
  // The factors stay extended; only the weight and the results are stored as
  // doubles, each before the next value is computed from it. An overflow
  // names every input its value was computed from.
  if (!inputs.weight) return numbers.StopAt(NotANumber, {kWeight});
  const std::optional<double> weight = StoreDouble(*inputs.weight);
  if (!weight) return numbers.StopAt(Overflow, {kWeight});

  if (!inputs.caloriesPerPound) return numbers.StopAt(NotANumber, {kCalories});
  const std::optional<double> norm =
      StoreDouble(*inputs.caloriesPerPound * (Extended::FromDouble(*weight) / kKilogramsPerPound));
  if (!norm) return numbers.StopAt(Overflow, {kWeight, kCalories});
  numbers.values[numbers.count++] = *norm;

  if (!inputs.proteinPerKilogram) return numbers.StopAt(NotANumber, {kProtein});
  const std::optional<double> protein = StoreDouble(*inputs.proteinPerKilogram * Extended::FromDouble(*weight));
  if (!protein) return numbers.StopAt(Overflow, {kWeight, kProtein});
  numbers.values[numbers.count++] = *protein;

  const std::optional<double> proteinCalories =
      StoreDouble(Extended::FromDouble(*protein) * kKilocaloriesPerGramOfProtein);
  if (!proteinCalories) return numbers.StopAt(Overflow, {kWeight, kProtein});
  numbers.values[numbers.count++] = *proteinCalories;

  if (!inputs.goalOffset) return numbers.StopAt(NotANumber, {kGoal});
  const std::optional<double> newNorm = StoreDouble(*inputs.goalOffset + Extended::FromDouble(*norm));
  if (!newNorm) return numbers.StopAt(Overflow, {kWeight, kCalories, kGoal});
  numbers.values[numbers.count++] = *newNorm;
  return numbers;
}

}  // namespace stelvaro
