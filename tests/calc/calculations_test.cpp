/*
 * Runs the two calculations, body proportions and nutrition, against a MapForm and compares the
 * captions they leave, the order of reads and writes, and the errors they throw. The tables hold
 * the input as typed and the finished lines, so rounding, decimal separator and wording are
 * checked together. The failure tests fill the captions with "old" first, which shows how far a
 * calculation got before it threw. The last test checks the factor texts that feed the nutrition
 * fields.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/body_proportions.h"
#include "calc/errors.h"
#include "calc/factor_texts.h"
#include "calc/nutrition.h"
#include "tests/calc/calc_test_support.h"

namespace stelvaro {
namespace {

using testing::MapForm;

// Collects the captions in the order of kBodyResults. A label never written yields "(unset)", so a
// gap shows up in its own place and does not shift the lines after it.
std::vector<std::string> BodyLines(const MapForm& form) {
  std::vector<std::string> lines;
  for (Result label : kBodyResults) {
    const auto found = form.captions.find(label);
    lines.push_back(found == form.captions.end() ? "(unset)" : found->second);
  }
  return lines;
}

// Pairs each number with the prefix at the same index, so the numbers must come in the order of
// the prefixes and be no more than eight. "17" in first place becomes "При запястьи 17 см."
std::vector<std::string> ExpectedBody(const std::vector<std::string>& numbers) {
  const char* prefixes[] = {"При запястьи ",
                            "обхват груди составит около ",
                            "обхват бицепса составит около ",
                            "обхват талии составит около ",
                            "обхват бедра составит около ",
                            "обхват бедер составит около ",
                            "обхват шеи составит около ",
                            "обхват предплечья составит около "};
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < numbers.size(); ++i) lines.push_back(prefixes[i] + numbers[i] + " см.");
  return lines;
}

TEST(ShowBodyProportions, WritesTheEightLinesInOrder) {
  struct Case {
    const char* wrist;
    std::vector<std::string> numbers;  // wrist, chest, biceps, waist, thigh, hips, neck, forearm
  };
  // The chest is 6.5 times the wrist and the other girths are shares of the chest: 17 gives 110.5,
  // and 70 % of that is the waist, 77.35. Captions show four significant digits, and five digits
  // before the separator bring the exponent form: 2000 gives a chest of 13000, shown as 1,3E4,
  // while 9100 stays plain. The row 17,256 shows that rounding is left to the caption: its waist
  // is 70 % of 112.164, or 78,51, where the rounded 112,2 would give 78,54.
  const Case cases[] = {
      {"17", {"17", "110,5", "39,78", "77,35", "58,56", "93,92", "40,88", "32,05"}},
      {"17,256", {"17,26", "112,2", "40,38", "78,51", "59,45", "95,34", "41,5", "32,53"}},
      {"0", {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"-17", {"-17", "-110,5", "-39,78", "-77,35", "-58,56", "-93,92", "-40,88", "-32,05"}},
      {"2000", {"2000", "1,3E4", "4680", "9100", "6890", "1,105E4", "4810", "3770"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrist);
    MapForm form;
    form.fields[Input::Wrist] = c.wrist;
    ShowBodyProportions(form, ',');
    EXPECT_EQ(BodyLines(form), ExpectedBody(c.numbers));
    // Equality with the whole list also rules out a label written twice.
    EXPECT_EQ(form.writeOrder, std::vector<Result>(kBodyResults.begin(), kBodyResults.end()));
  }
}

TEST(ShowBodyProportions, AFailureWritesNothing) {
  struct Case {
    const char* wrist;
    const char* message;
  };
  // In the last row the wrist still fits a double, but 6.5 times 3e307 is 1.95e308, above the
  // largest double of about 1.798e308.
  const Case cases[] = {
      {"", "'' is not a valid floating point value"},
      {"abc", "'abc' is not a valid floating point value"},
      {"1e309", "Floating point overflow"},  // the wrist itself is beyond double
      {"3e307", "Floating point overflow"},  // the chest is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrist);
    MapForm form;
    form.fields[Input::Wrist] = c.wrist;
    for (Result label : kBodyResults) form.captions[label] = "old";
    try {
      ShowBodyProportions(form, ',');
      // Records the failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << "no error";
    } catch (const EOverflow& error) {
      EXPECT_EQ(error.Message(), c.message);
      EXPECT_EQ(error.Inputs(), std::vector<Input>{Input::Wrist});
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    // The write log is checked, not the captions, so even a rewrite of the same text would be
    // noticed.
    EXPECT_TRUE(form.writeOrder.empty());
  }
}

// Four fields as typed and the nutrition lines expected from them.
struct NutritionCase {
  const char* weight;
  const char* calorie;
  const char* protein;
  const char* goal;
  std::vector<std::string> lines;
};

// Wrist is left out on purpose of the table: a calculation that read it would make TakeInput
// throw.
MapForm NutritionForm(const NutritionCase& c) {
  MapForm form;
  form.fields = {{Input::Weight, c.weight},
                 {Input::CaloriesPerPound, c.calorie},
                 {Input::ProteinPerKilogram, c.protein},
                 {Input::GoalOffset, c.goal}};
  return form;
}

std::vector<std::string> NutritionLines(const MapForm& form) {
  std::vector<std::string> lines;
  for (Result label : kNutritionResults) {
    const auto found = form.captions.find(label);
    lines.push_back(found == form.captions.end() ? "(unset)" : found->second);
  }
  return lines;
}

// A row's four inputs, for the trace of a failing row.
std::string RowText(const NutritionCase& c) {
  return std::string(c.weight) + '|' + c.calorie + '|' + c.protein + '|' + c.goal;
}

// Builds the four captions in the order of kNutritionResults; the numbers are passed as already
// formatted text.
std::vector<std::string> Lines(const char* norm, const char* protein, const char* calories, const char* newNorm) {
  return {std::string("Ваша норма калорий в сутки ") + norm + " ккал",
          std::string("Протеина в сутки  ") + protein + " грамм", std::string("Что составит  ") + calories + " ккал",
          std::string("Новая норма калорий  ") + newNorm + " ккал"};
}

TEST(ShowNutrition, WritesTheFourLines) {
  // First row: 80 kg at 17 calories per pound, with 0.45 kg to the pound, is 3022.2, shown as
  // 3022. Protein is 80 times 1.2, or 96 grams, at 4 calories each 384, and the offset of -497
  // brings the norm to 2525. The last row shows that blanks around a number and an exponent are
  // accepted.
  const NutritionCase cases[] = {
      {"80", "17", "1,2", "-497", Lines("3022", "96", "384", "2525")},
      {"70", "16", "0,8", "-985", Lines("2489", "56", "224", "1504")},
      {"100", "18", "1,7", "314", Lines("4000", "170", "680", "4314")},
      {"300", "18", "1,7", "314", Lines("1,2E4", "510", "2040", "1,231E4")},
      {"250", "18", "1,7", "314", Lines("1E4", "425", "1700", "1,031E4")},
      {"0", "17", "1,2", "-497", Lines("0", "0", "0", "-497")},
      {"80", " 17 ", "1,25", "1e3", Lines("3022", "100", "400", "4022")},  // typed into hidden fields
  };
  for (const NutritionCase& c : cases) {
    SCOPED_TRACE(RowText(c));
    MapForm form = NutritionForm(c);
    ShowNutrition(form, ',');
    EXPECT_EQ(NutritionLines(form), c.lines);
    // The order matters because the first bad field decides which error is reported.
    EXPECT_EQ(form.readOrder, (std::vector<Input>{Input::Weight, Input::CaloriesPerPound, Input::ProteinPerKilogram,
                                                  Input::GoalOffset}));
  }
}

// The lines of the 80 kg example written before a failure, the rest as they were.
std::vector<std::string> WrittenBefore(std::size_t count) {
  std::vector<std::string> lines = Lines("3022", "96", "384", "2525");
  // WrittenBefore(1) keeps the calorie norm and turns the other three lines into "old";
  // WrittenBefore(0) is all "old".
  for (std::size_t i = count; i < lines.size(); ++i) lines[i] = "old";
  return lines;
}

// A conversion error names the input it rejected, an overflow those its
// value was computed from, so that the user can be pointed at them.
TEST(ShowNutrition, StopsAtTheFirstBadFieldWithEarlierLinesWritten) {
  constexpr Input kWeight = Input::Weight, kCalories = Input::CaloriesPerPound, kProtein = Input::ProteinPerKilogram,
                  kGoal = Input::GoalOffset;
  constexpr const char* kNoNumber = "'' is not a valid floating point value";
  constexpr const char* kOverflow = "Floating point overflow";
  struct Case {
    NutritionCase input;
    const char* message;
    std::vector<Input> concerns;
  };
  // An empty protein leaves the norm written, and an empty goal leaves three lines, so a field
  // fails only when its own line is due. A weight of 1e309 is blamed alone, whereas 1e400 calories
  // are blamed together with the weight, because it is their product that overflows. In the
  // protein rows, 1e300 times 1e10 is too large at once, while 1e308 times 1 still fits and only
  // the fourfold calories do not.
  const Case cases[] = {
      {{"", "17", "1,2", "-497", WrittenBefore(0)}, kNoNumber, {kWeight}},
      {{"80", "", "1,2", "-497", WrittenBefore(0)}, kNoNumber, {kCalories}},
      {{"80", "17", "", "-497", WrittenBefore(1)}, kNoNumber, {kProtein}},
      {{"80", "17", "1,2", "", WrittenBefore(3)}, kNoNumber, {kGoal}},
      {{"80", "17", "1,2", "abc", WrittenBefore(3)}, "'abc' is not a valid floating point value", {kGoal}},
      {{"1e309", "17", "1,2", "-497", WrittenBefore(0)}, kOverflow, {kWeight}},             // the weight itself
      {{"1e308", "17", "1,2", "-497", WrittenBefore(0)}, kOverflow, {kWeight, kCalories}},  // the norm
      {{"80", "1e400", "1,2", "-497", WrittenBefore(0)}, kOverflow, {kWeight, kCalories}},  // the norm again
      {{"1e300", "1e-300", "1e10", "0", {"Ваша норма калорий в сутки 2,222 ккал", "old", "old", "old"}},
       kOverflow,
       {kWeight, kProtein}},  // the protein
      {{"1e308",
        "1e-300",
        "1",
        "0",
        {"Ваша норма калорий в сутки 2,222E8 ккал", "Протеина в сутки  1E308 грамм", "old", "old"}},
       kOverflow,
       {kWeight, kProtein}},  // the protein's calories
      {{"80", "17", "1,2", "1e400", WrittenBefore(3)}, kOverflow, {kWeight, kCalories, kGoal}},  // the new norm
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RowText(c.input));
    MapForm form = NutritionForm(c.input);
    for (Result label : kNutritionResults) form.captions[label] = "old";
    try {
      ShowNutrition(form, ',');
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), c.message);
      // A conversion error names a single input, wrapped here in a vector so that one column of
      // the table serves both kinds of error.
      EXPECT_EQ(std::vector<Input>{error.RejectedInput().value()}, c.concerns);
    } catch (const EOverflow& error) {
      EXPECT_EQ(error.Message(), c.message);
      EXPECT_EQ(error.Inputs(), c.concerns);
    }
    // Checked after either handler: the lines before the failure must be new and the rest still
    // "old".
    EXPECT_EQ(NutritionLines(form), c.input.lines);
  }
}

TEST(ShowNutrition, TheCommaFactorsFailUnderThePoint) {
  MapForm form = NutritionForm({"80", "17", "1,2", "-497", {}});
  try {
    ShowNutrition(form, '.');
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'1,2' is not a valid floating point value");
  }
  // 80 and 17 contain no separator, so the norm is written before "1,2" is rejected under the
  // point.
  EXPECT_EQ(form.writeOrder, std::vector<Result>{Result::CalorieNorm});
}

TEST(FactorTexts, AreWrittenWithTheGivenSeparator) {
  // Fractional factors change with the separator; whole ones such as 17 and -985 read the same
  // under both.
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
  // Under a point, the point-written factors convert: the whole Go works.
  MapForm form = NutritionForm({"80", "17", "", "-497", {}});
  // Replaces the empty protein text, which would otherwise be rejected.
  form.fields[Input::ProteinPerKilogram] = FactorText(FactorOf(WayOfLife::Active), '.');
  ShowNutrition(form, '.');
  // None of these results shows a decimal part, so the lines match those expected under the comma.
  EXPECT_EQ(NutritionLines(form), Lines("3022", "96", "384", "2525"));
}

}  // namespace
}  // namespace stelvaro
