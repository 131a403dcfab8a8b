#pragma once
// Scaling a whole number by a ratio of whole numbers without overflow, rounded
// the way window sizes are rounded.

namespace stelvaro {

// a × b / c rounded to the nearest whole number, halves away from zero.
constexpr int MulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  const long long half = c / 2;
  return static_cast<int>(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

}  // namespace stelvaro
