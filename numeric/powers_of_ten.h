#pragma once
// Powers of ten in extended precision, and scaling a value by one of them.
// Both conversions scale through here, so parsing and formatting agree on
// every rounding.

#include <array>

#include "numeric/extended.h"

namespace stelvaro {

extern const std::array<Extended, 32> kSmallPowersOfTen;   // 10^0 .. 10^31
extern const std::array<Extended, 16> kMiddlePowersOfTen;  // [j] = 10^(32 j), j = 1..15
extern const std::array<Extended, 10> kLargePowersOfTen;   // [k] = 10^(512 k), k = 1..9

// Exponents of this magnitude or more scale to zero (only parsing reaches them,
// with a very negative exponent).
inline constexpr unsigned long long kScaleLimit = 5120;

// value × 10^exponent, or value / 10^|exponent|, rounded after each of at most
// three table factors.
Extended ScaleByPowerOfTen(Extended value, long long exponent);

}  // namespace stelvaro
