#pragma once
// The one way a result leaves extended precision: stored as a double, with
// overflow reported instead of turning infinite.

#include <cmath>
#include <optional>

#include "numeric/extended.h"

namespace stelvaro {

// Rounds to the nearest double, ties to even. Nothing for a value beyond the
// double range: a result is never an infinity.
inline std::optional<double> StoreDouble(Extended value) noexcept {
  const double stored = value.ToDouble();
  if (std::isinf(stored)) return std::nullopt;
  return stored;
}

}  // namespace stelvaro
