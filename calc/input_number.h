#pragma once

#include "calc/calculation_fields.h"
#include "calc/extended.h"

namespace stelvaro {

// Takes an input's text and converts it with the given separator; a text that
// is not a number raises EConvertError naming that input.
Extended InputNumber(CalculationFields& fields, Input input, char separator);

}  // namespace stelvaro
