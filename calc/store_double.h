#pragma once
// The one way a result leaves extended precision: stored as a double, with
// overflow reported instead of turning infinite.

#include <cmath>
#include <initializer_list>

#include "calc/errors.h"
#include "calc/extended.h"

namespace stelvaro {

// Rounds to the nearest double, ties to even. A value beyond the double range
// is the overflow error, never an infinity; it names the inputs the value was
// computed from, so that the user can be told which texts to look at.
inline double StoreDouble(Extended value, std::initializer_list<Input> from = {}) {
  const double stored = value.ToDouble();
  if (std::isinf(stored)) throw EOverflow(from);
  return stored;
}

}  // namespace stelvaro
