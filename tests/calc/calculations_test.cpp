#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/body_proportions.h"
#include "calc/factor_texts.h"
#include "calc/nutrition.h"
#include "numeric/text_to_number.h"
#include "tests/calc/calc_test_support.h"

namespace stelvaro {
namespace {

using enum CalculationError::Kind;

// A number as a field would give it (none for a text that is no number).
std::optional<Extended> N(const char* text) { return TextToNumber(text, '.'); }

TEST(BodyProportions, AllEightGirthsFromTheWristOrNone) {
  const Calculated<8> girths = BodyProportions(N("17"));
  ASSERT_EQ(girths.count, 8U);
  EXPECT_FALSE(girths.error);
  EXPECT_EQ(girths.values[0], 17.0);
  EXPECT_EQ(girths.values[1], 110.5);  // 6.5 times, exact
  // Multiplied by 53 then divided by 100, in extended: the double nearest
  // 58.565, which lies below it, as the stored chest times 0.53 would not be.
  EXPECT_EQ(girths.values[4], 58.565);

  const struct {
    std::optional<Extended> wrist;
    CalculationError error;
  } failures[] = {
      {std::nullopt, {NotANumber, {Input::Wrist}}},
      {N("1e309"), {Overflow, {Input::Wrist}}},  // the wrist itself is beyond double
      {N("3e307"), {Overflow, {Input::Wrist}}},  // the chest is
  };
  for (const auto& c : failures) {
    const Calculated<8> failed = BodyProportions(c.wrist);
    EXPECT_EQ(failed.count, 0U);
    EXPECT_EQ(failed.error, c.error);
  }
  // A wrist just small enough: every girth computed.
  EXPECT_EQ(BodyProportions(N("2.7e307")).count, 8U);
}

// The inputs are taken one by one, just before the first number that needs
// them: the point of failure decides how many numbers there are, and an
// overflow names every input its value came from.
TEST(Nutrition, StopsWhereAnInputIsNoNumberOrAValueOverflows) {
  constexpr Input kWeight = Input::Weight, kCalories = Input::CaloriesPerPound, kProtein = Input::ProteinPerKilogram,
                  kGoal = Input::GoalOffset;
  const struct {
    NutritionInputs inputs;
    std::size_t count;
    std::optional<CalculationError> error;
  } cases[] = {
      {{N("80"), N("17"), N("1.2"), N("-497")}, 4, std::nullopt},
      {{std::nullopt, N("17"), N("1.2"), N("-497")}, 0, {{NotANumber, {kWeight}}}},
      {{N("80"), std::nullopt, N("1.2"), N("-497")}, 0, {{NotANumber, {kCalories}}}},
      {{N("80"), N("17"), std::nullopt, N("-497")}, 1, {{NotANumber, {kProtein}}}},
      {{N("80"), N("17"), N("1.2"), std::nullopt}, 3, {{NotANumber, {kGoal}}}},
      // The weight is stored before the calorie factor is read.
      {{N("1e309"), std::nullopt, N("1.2"), N("-497")}, 0, {{Overflow, {kWeight}}}},
      {{N("1e308"), N("17"), N("1.2"), N("-497")}, 0, {{Overflow, {kWeight, kCalories}}}},  // the norm
      {{N("80"), N("1e400"), std::nullopt, N("-497")}, 0, {{Overflow, {kWeight, kCalories}}}},
      {{N("1e300"), N("1e-300"), N("1e10"), N("0")}, 1, {{Overflow, {kWeight, kProtein}}}},      // the protein
      {{N("1e308"), N("1e-300"), N("1"), N("0")}, 2, {{Overflow, {kWeight, kProtein}}}},         // its calories
      {{N("80"), N("17"), N("1.2"), N("1e400")}, 3, {{Overflow, {kWeight, kCalories, kGoal}}}},  // the new norm
  };
  const Calculated<4> whole = Nutrition(cases[0].inputs);
  for (std::size_t row = 0; row < std::size(cases); ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const Calculated<4> numbers = Nutrition(cases[row].inputs);
    EXPECT_EQ(numbers.count, cases[row].count);
    EXPECT_EQ(numbers.error, cases[row].error);
    // With the whole run's inputs, what was computed before a failure is
    // what the whole run computes.
    if (cases[row].inputs.weight == N("80")) {
      for (std::size_t i = 0; i < numbers.count; ++i) EXPECT_EQ(numbers.values[i], whole.values[i]);
    }
  }
}

TEST(FactorTexts, AreWrittenWithTheGivenSeparator) {
  const struct {
    Factor factor;
    Input input;
    const char* underComma;
    const char* underPoint;
  } cases[] = {{FactorOf(WayOfLife::Sedentary), Input::ProteinPerKilogram, "0,8", "0.8"},
               {FactorOf(WayOfLife::Active), Input::ProteinPerKilogram, "1,2", "1.2"},
               {FactorOf(WayOfLife::Athlete), Input::ProteinPerKilogram, "1,7", "1.7"},
               {FactorOf(WeightGain::Normally), Input::CaloriesPerPound, "17", "17"},
               {FactorOf(Goal::LoseFast), Input::GoalOffset, "-985", "-985"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.underComma);
    EXPECT_EQ(c.factor.input, c.input);
    EXPECT_EQ(FactorText(c.factor, ','), c.underComma);
    EXPECT_EQ(FactorText(c.factor, '.'), c.underPoint);
  }
}

}  // namespace
}  // namespace stelvaro
