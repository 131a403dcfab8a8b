/*
 * Names an input or a result in test failures by looking it up at its IndexOf position, so each
 * table must list the enumerators in exactly that order.
 */
#include "tests/calc/calc_test_support.h"

namespace stelvaro {

void PrintTo(Input input, std::ostream* out) {
  constexpr const char* kNames[] = {"Weight", "Wrist", "ProteinPerKilogram", "CaloriesPerPound", "GoalOffset"};
  *out << kNames[IndexOf(input)];
}

void PrintTo(Result result, std::ostream* out) {
  constexpr const char* kNames[] = {"Wrist", "Chest",   "Biceps",      "Waist",   "Thigh",           "Hips",
                                    "Neck",  "Forearm", "CalorieNorm", "Protein", "ProteinCalories", "GoalCalorieNorm"};
  *out << kNames[IndexOf(result)];
}

}  // namespace stelvaro
