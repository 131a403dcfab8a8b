#include "powers_of_ten.h"

#include <cstdlib>

namespace stelvaro {

// Every literal is rounded by the compiler to the nearest extended value:
// 10^0 to 10^27 are exact, the rest carry one rounding each.
const std::array<long double, 32> kSmallPowersOfTen = {
    1e0L, 1e1L, 1e2L, 1e3L, 1e4L, 1e5L, 1e6L, 1e7L,
    1e8L, 1e9L, 1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L,
    1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L,
    1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};

// 10^(32 j) for j = 1..15; index 0 is unused so that j indexes directly.
const std::array<long double, 16> kMiddlePowersOfTen = {
    1e0L,
    1e32L, 1e64L, 1e96L, 1e128L, 1e160L,
    1e192L, 1e224L, 1e256L, 1e288L, 1e320L,
    1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};

// 10^(512 k) for k = 1..9; index 0 is unused.
const std::array<long double, 10> kLargePowersOfTen = {
    1e0L,
    1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L,
    1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

long double ScaleByPowerOfTen(long double value, long long exponent) {
  if (exponent == 0) return value;
  const unsigned long long m = exponent < 0 ? 0ULL - static_cast<unsigned long long>(exponent)
                                            : static_cast<unsigned long long>(exponent);
  if (m >= kScaleLimit) return 0.0L;
  // At most three factors, each applied with its own rounding and always in
  // this order (small first, even when it is 10^0), so that every caller gets
  // the same last bit for the same exponent.
  const long double factors[3] = {kSmallPowersOfTen[m % 32], kMiddlePowersOfTen[(m / 32) % 16],
                                   kLargePowersOfTen[m / 512]};
  const bool applies[3] = {true, (m / 32) % 16 != 0, m / 512 != 0};
  for (int step = 0; step < 3; ++step) {
    if (!applies[step]) continue;
    if (exponent > 0) {
      value *= factors[step];
    } else {
      value /= factors[step];
    }
  }
  return value;
}

}  // namespace stelvaro
