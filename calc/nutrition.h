#pragma once

#include <array>

#include "calc/calculation_fields.h"

namespace stelvaro {

// The four nutrition lines, top to bottom, in the order of writing.
inline constexpr std::array<Result, 4> kNutritionResults = {Result::CalorieNorm, Result::Protein,
                                                            Result::ProteinCalories, Result::GoalCalorieNorm};

// Reads the weight and the factor texts (calories per pound, then protein per
// kilogram, then the goal offset) and writes the four lines. Conversions and
// writes interleave: an input that is not a number stops the routine with the
// lines before it already written.
void ShowNutrition(CalculationFields& fields, char separator);

}  // namespace stelvaro
