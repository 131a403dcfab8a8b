#pragma once
// The Go command on a window that starts empty, over plain storage: what the
// command-line companion prints and what its batch mode writes per record.

#include <array>
#include <optional>
#include <string>
#include <string_view>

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

// The twelve result captions in label order (label3 .. Label19, Label6 ..
// Label10), empty where a line was not written, and the error box's text.
struct GoOutcome {
  std::array<std::string, 12> captions;
  std::array<bool, 12> written{};
  std::optional<std::string> error;
  // The edit field (Edit1 .. Edit5) whose text a conversion error rejected.
  std::optional<std::string_view> rejectedField;
};

// Runs ShowBodyProportions, then ShowNutrition, and catches what the window's
// error reporter would show. The texts are taken over, not copied: a field of
// any size is held in memory once.
GoOutcome RunGo(GoInputs inputs);

}  // namespace stelvaro
