/*
 * Stands in for the form in the calculation tests and turns values into text for failure messages.
 * MapForm serves reads from one map and stores writes in another, logging both in order.
 */
#include "tests/calc/calc_test_support.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace stelvaro::testing {

// The read is logged before the check, so a read that throws still appears in readOrder.
std::string MapForm::TakeInput(Input input) {
  const auto found = fields.find(input);
  readOrder.push_back(input);
  if (found == fields.end()) throw std::logic_error("read of a field the test did not fill");
  return found->second;
}

void MapForm::WriteResult(Result result, ResultLine line) {
  writeOrder.push_back(result);
  captions[result] = line.Caption();
}

// Sign and exponent share the first four digits: a negative value with biased exponent 3fff starts
// with bfff.
std::string Bits(Extended value) {
  char text[48];
  std::snprintf(text, sizeof text, "%04x:%016llx", (value.Negative() ? 0x8000U : 0U) | value.BiasedExponent(),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

}  // namespace stelvaro::testing

namespace stelvaro {

// GoogleTest finds PrintTo through the argument's namespace, so it stands outside testing.
void PrintTo(Input input, std::ostream* out) {
  constexpr const char* kNames[] = {"Weight", "Wrist", "ProteinPerKilogram", "CaloriesPerPound", "GoalOffset"};
  *out << kNames[IndexOf(input)];
}

void PrintTo(Result result, std::ostream* out) {
  // Indexed by IndexOf, so the names must keep its order.
  constexpr const char* kNames[] = {"Wrist", "Chest",   "Biceps",      "Waist",   "Thigh",           "Hips",
                                    "Neck",  "Forearm", "CalorieNorm", "Protein", "ProteinCalories", "GoalCalorieNorm"};
  *out << kNames[IndexOf(result)];
}

}  // namespace stelvaro
