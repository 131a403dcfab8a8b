#pragma once
// The Go command on a window that starts empty, over plain storage: what the
// command-line companion prints and what its batch mode writes per record.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculation_fields.h"
#include "calc/result_line.h"

namespace stelvaro {

// The five inputs, as the window's edit fields would hold them.
struct GoInputs {
  std::string wrist;
  std::string weight;
  std::string protein;
  std::string calorie;
  std::string goal;
};

// The twelve result lines, indexed by Result, none where a line was not
// written, and the error box's text.
struct GoOutcome {
  std::array<std::optional<ResultLine>, kResultCount> lines;
  std::optional<std::string> error;
  // The inputs the error concerns: the one whose text a conversion error
  // rejected, or those an overflowed value was computed from; none for an
  // error of the program itself.
  std::vector<Input> inputs;
};

// The body proportions, then the nutrition, with the given separator: the
// lines and what the window's error reporter would show, without raising it.
// The texts are read where they are, not copied: a field of any size is held
// in memory once (and once more in a message that rejects it).
GoOutcome RunGo(const GoInputs& inputs, char separator);

}  // namespace stelvaro
