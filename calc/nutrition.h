#pragma once

#include <array>
#include <optional>

#include "calc/calculated.h"
#include "calc/calculation_fields.h"
#include "numeric/extended.h"

namespace stelvaro {

// The four nutrition results, top to bottom, in the order of writing.
inline constexpr std::array<Result, 4> kNutritionResults = {Result::CalorieNorm, Result::Protein,
                                                            Result::ProteinCalories, Result::GoalCalorieNorm};

// The weight and the three factors, each none when its text was no number.
struct NutritionInputs {
  std::optional<Extended> weight;
  std::optional<Extended> caloriesPerPound;
  std::optional<Extended> proteinPerKilogram;
  std::optional<Extended> goalOffset;
};

// The four numbers in the order of kNutritionResults. The inputs are taken
// in the order weight, calories per pound, protein per kilogram, goal offset,
// each just before the first number that needs it, so an input that is no
// number, or a value beyond the double range, stops the calculation with the
// numbers before it computed.
Calculated<4> Nutrition(const NutritionInputs& inputs);

}  // namespace stelvaro
