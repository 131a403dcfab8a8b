#pragma once
// The Go command on a window that starts empty, over plain storage: what the
// command-line companion prints and what its batch mode writes per record.

#include <array>
#include <optional>
#include <string>

#include "calc/form_fields.h"

namespace stelvaro {

// The five edit fields of the window, by component name.
struct GoInputs {
  std::string wrist;    // Edit2
  std::string weight;   // Edit1
  std::string protein;  // Edit3
  std::string calorie;  // Edit4
  std::string goal;     // Edit5
};

// The twelve result captions, indexed by ResultLabel, empty where a line was
// not written, and the error box's text.
struct GoOutcome {
  std::array<std::string, kResultLabelCount> captions;
  std::array<bool, kResultLabelCount> written{};
  std::optional<std::string> error;
  // The edit field whose text a conversion error rejected.
  std::optional<EditField> rejectedField;
};

// Runs ShowBodyProportions, then ShowNutrition, and catches what the window's
// error reporter would show. The texts are taken over, not copied: a field of
// any size is held in memory once.
GoOutcome RunGo(GoInputs inputs);

}  // namespace stelvaro
