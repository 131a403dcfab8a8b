#pragma once

#include <array>

#include "calc/form_fields.h"

namespace stelvaro {

// The four nutrition labels, top to bottom, in the order of writing.
inline constexpr std::array<ResultLabel, 4> kNutritionLabels = {ResultLabel::Label6, ResultLabel::Label8,
                                                                ResultLabel::Label9, ResultLabel::Label10};

// Reads the weight (Edit1) and the factor texts (Edit4 calories per pound,
// Edit3 protein per kilogram, Edit5 goal offset) and writes the four lines.
// Conversions and writes interleave: a field that is not a number stops the
// routine with the lines before it already written.
void ShowNutrition(FormFields& form, char separator);
// The same with the process-wide separator in force.
void ShowNutrition(FormFields& form);

}  // namespace stelvaro
