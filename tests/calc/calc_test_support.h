#pragma once
// What the calculation tests share: failures that name the inputs and results.

#include <ostream>

#include "calc/calculation_fields.h"

namespace stelvaro {

void PrintTo(Input input, std::ostream* out);
void PrintTo(Result result, std::ostream* out);

}  // namespace stelvaro
