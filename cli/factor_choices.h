#pragma once
// The command line's words for the three choices (--life, --gain, --goal).

#include <array>
#include <optional>
#include <string_view>

#include "calc/factor_texts.h"

namespace stelvaro {

struct FactorChoice {
  std::string_view word;
  Factor factor;
};

inline constexpr std::array<FactorChoice, 9> kFactorChoices = {{
    {"sedentary", FactorOf(WayOfLife::Sedentary)},
    {"active", FactorOf(WayOfLife::Active)},
    {"athlete", FactorOf(WayOfLife::Athlete)},
    {"easily", FactorOf(WeightGain::Easily)},
    {"normally", FactorOf(WeightGain::Normally)},
    {"hard", FactorOf(WeightGain::Hard)},
    {"lose-fast", FactorOf(Goal::LoseFast)},
    {"lose", FactorOf(Goal::Lose)},
    {"gain", FactorOf(Goal::Gain)},
}};

// The factor a word chooses for an input; nothing for a word that does not
// belong to that input's choice.
constexpr std::optional<Factor> FindFactorChoice(Input input, std::string_view word) {
  for (const FactorChoice& choice : kFactorChoices) {
    if (choice.factor.input == input && choice.word == word) return choice.factor;
  }
  return std::nullopt;
}

}  // namespace stelvaro
