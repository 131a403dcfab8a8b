#pragma once
// Why a calculation stopped short of its last result, as a value: the
// calculations and the command line's batch pass it on without unwinding, the
// window's handlers raise it as the error its reporter shows.

#include <string>

#include "calc/calculation_fields.h"
#include "calc/input_list.h"

namespace stelvaro {

struct CalculationError {
  enum class Kind {
    NotANumber,  // an input's text is no number
    Overflow,    // a result is too large to be stored as a double
  };
  Kind kind;
  // The input whose text is no number; or those the value too large was
  // computed from, in the order they were read (which of them is too large
  // the arithmetic cannot say: a product of two fair values may be).
  InputList inputs;

  friend bool operator==(const CalculationError&, const CalculationError&) = default;
};

// The error's message, as the error box shows it before its full stop: the
// rejected text exactly as given ("'abc' is not a valid floating point
// value"), or "Floating point overflow".
std::string ErrorMessage(const CalculationError& error, const InputTexts& texts);

// The error as the exception the window's error reporter shows: EConvertError
// naming the rejected input and where its text stands in the message, or
// EOverflow naming the inputs.
[[noreturn]] void RaiseCalculationError(const CalculationError& error, const InputTexts& texts);

}  // namespace stelvaro
