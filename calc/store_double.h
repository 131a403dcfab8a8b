#pragma once
// The one way a result leaves extended precision: stored as a double, with
// overflow reported instead of turning infinite.

#include <cmath>

#include "calc/errors.h"
#include "calc/extended.h"

namespace stelvaro {

// Rounds to the nearest double, ties to even. A value beyond the double range
// is the overflow error, never an infinity.
inline double StoreDouble(Extended value) {
  const double stored = value.ToDouble();
  if (std::isinf(stored)) throw EOverflow();
  return stored;
}

}  // namespace stelvaro
