#pragma once
// The factors behind the three choices the user makes (way of life, how
// easily weight comes, goal), as the texts written into the factor inputs.

#include <string>
#include <string_view>

#include "calc/calculation_fields.h"

namespace stelvaro {

enum class WayOfLife { Sedentary, Active, Athlete };
enum class WeightGain { Easily, Normally, Hard };
enum class Goal { LoseFast, Lose, Gain };

struct Factor {
  Input input;            // the input it fills
  std::string_view text;  // with "," standing for the separator
};

// Protein per kilogram of body weight.
constexpr Factor FactorOf(WayOfLife way) {
  switch (way) {
    case WayOfLife::Sedentary: return {Input::ProteinPerKilogram, "0,8"};
    case WayOfLife::Active: return {Input::ProteinPerKilogram, "1,2"};
    case WayOfLife::Athlete: return {Input::ProteinPerKilogram, "1,7"};
  }
  return {Input::ProteinPerKilogram, ""};
}

// Calories per pound of body weight.
constexpr Factor FactorOf(WeightGain gain) {
  switch (gain) {
    case WeightGain::Easily: return {Input::CaloriesPerPound, "16"};
    case WeightGain::Normally: return {Input::CaloriesPerPound, "17"};
    case WeightGain::Hard: return {Input::CaloriesPerPound, "18"};
  }
  return {Input::CaloriesPerPound, ""};
}

// Calories a day added to the norm.
constexpr Factor FactorOf(Goal goal) {
  switch (goal) {
    case Goal::LoseFast: return {Input::GoalOffset, "-985"};
    case Goal::Lose: return {Input::GoalOffset, "-497"};
    case Goal::Gain: return {Input::GoalOffset, "314"};
  }
  return {Input::GoalOffset, ""};
}

// The factor's text with the given decimal separator, so that it converts
// back under the same separator.
std::string FactorText(const Factor& factor, char separator);

}  // namespace stelvaro
