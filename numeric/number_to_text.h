#pragma once

#include <string>

#include "numeric/extended.h"

namespace stelvaro {

// A value reduced to at most four significant decimal digits:
// 0.d1d2d3d4 × 10^exponent, trailing zeros removed.
struct DecimalForm {
  bool negative = false;
  int exponent = 0;     // digits before the separator when written out in full
  char digits[4] = {};  // '0'..'9'
  int digitCount = 0;   // 1..4
};

// The decimal form of a non-zero finite value.
DecimalForm ToDecimalForm(Extended value);

// General format with four significant digits and the given decimal
// separator: fixed notation for rounded magnitudes in [0.0001, 10000),
// scientific otherwise; no "+" and no padded exponent. Never fails on a
// finite value.
std::string NumberToText(Extended value, char separator);
// The same for a stored double, widened exactly.
std::string NumberToText(double value, char separator);

}  // namespace stelvaro
