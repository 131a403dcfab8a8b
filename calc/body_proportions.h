#pragma once

#include <array>

#include "calc/calculation_fields.h"

namespace stelvaro {

// The eight body-proportion lines, top to bottom, which is also the order in
// which they are written.
inline constexpr std::array<Result, 8> kBodyResults = {Result::Wrist, Result::Chest, Result::Biceps, Result::Waist,
                                                       Result::Thigh, Result::Hips,  Result::Neck,   Result::Forearm};

// Reads the wrist girth and writes the eight girth lines. Nothing is written
// unless every value was computed: EConvertError or EOverflow leave all eight
// lines as they were.
void ShowBodyProportions(CalculationFields& fields, char separator);

}  // namespace stelvaro
