#pragma once
// Small fixtures shared by the calculation tests.

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calculation_fields.h"
#include "calc/extended.h"

namespace stelvaro::testing {

// Inputs and results in plain maps, which also record the order of the reads
// and the writes; a result is kept as the caption it makes.
class MapForm final : public CalculationFields {
 public:
  std::map<Input, std::string> fields;
  std::map<Result, std::string> captions;
  std::vector<Result> writeOrder;
  std::vector<Input> readOrder;

  std::string TakeInput(Input input) override;
  void WriteResult(Result result, ResultLine line) override;
};

// The exact bits of an extended value, for comparisons that must not round.
std::string Bits(Extended value);

}  // namespace stelvaro::testing

namespace stelvaro {

// Failures name the inputs and results.
void PrintTo(Input input, std::ostream* out);
void PrintTo(Result result, std::ostream* out);

}  // namespace stelvaro
