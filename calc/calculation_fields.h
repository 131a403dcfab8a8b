#pragma once
// What the two calculations read and write, in their own terms: five inputs
// and twelve results.

#include <array>
#include <cstddef>
#include <string_view>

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

// The five input texts, indexed by Input, exactly as the fields hold them.
using InputTexts = std::array<std::string_view, kInputCount>;

}  // namespace stelvaro
