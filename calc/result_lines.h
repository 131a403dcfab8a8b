#pragma once
// The result lines of a Go, assembled in one place for every window and the
// command line: the captions around each number, the number written with the
// separator in force, which lines a failure leaves unwritten, and the error.

#include <array>
#include <optional>

#include "calc/calculation_error.h"
#include "calc/calculation_fields.h"
#include "calc/result_line.h"

namespace stelvaro {

struct ResultLines {
  std::array<std::optional<ResultLine>, kResultCount> lines;  // by Result; none where not written
  std::optional<CalculationError> error;
};

// Go: the body proportions, then, unless they failed, the nutrition. The
// lines written before a failure stand; the rest are none.
ResultLines GoLines(const InputTexts& texts, char separator);

// The body proportions alone (Enter reaching the Go button as a character).
ResultLines BodyProportionLines(const InputTexts& texts, char separator);

}  // namespace stelvaro
