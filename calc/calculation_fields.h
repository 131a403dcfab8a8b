#pragma once
// What the two calculations read and write, in their own terms: five input
// texts and twelve result lines. A front end implements it over its fields
// and labels, the command line and the tests over plain storage.

#include <cstddef>
#include <string>

#include "calc/result_line.h"

namespace stelvaro {

// The five input texts.
enum class Input { Weight, Wrist, ProteinPerKilogram, CaloriesPerPound, GoalOffset };
inline constexpr std::size_t kInputCount = 5;

// The twelve result lines: the body proportions top to bottom, then the
// nutrition lines top to bottom.
enum class Result {
  Wrist,
  Chest,
  Biceps,
  Waist,
  Thigh,
  Hips,
  Neck,
  Forearm,
  CalorieNorm,
  Protein,
  ProteinCalories,
  GoalCalorieNorm,
};
inline constexpr std::size_t kResultCount = 12;

// The place of an identifier in its enumeration, for tables indexed by it.
constexpr std::size_t IndexOf(Input input) { return static_cast<std::size_t>(input); }
constexpr std::size_t IndexOf(Result result) { return static_cast<std::size_t>(result); }

class CalculationFields {
 public:
  virtual ~CalculationFields() = default;
  // Each input is taken once per calculation; what stays of it afterwards is
  // the implementation's business.
  virtual std::string TakeInput(Input input) = 0;
  virtual void WriteResult(Result result, ResultLine line) = 0;
};

}  // namespace stelvaro
