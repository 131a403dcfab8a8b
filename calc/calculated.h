#pragma once
// What a calculation gives: its numbers in the order of its results, the
// first `count` of them computed, and the error it stopped at, if any.

#include <array>
#include <cstddef>
#include <optional>

#include "calc/calculation_error.h"

namespace stelvaro {

template <std::size_t N>
struct Calculated {
  std::array<double, N> values{};
  std::size_t count = 0;  // N when there is no error
  std::optional<CalculationError> error;

  Calculated& StopAt(CalculationError::Kind kind, InputList inputs) {
    error = CalculationError{kind, inputs};
    return *this;
  }
};

}  // namespace stelvaro
