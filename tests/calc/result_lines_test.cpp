/*
 * Checks the caption lines made from typed texts, the error that ends a run early, and the
 * exceptions raised from such an error. A row's Texts becomes InputTexts through View, GoLines or
 * BodyProportionLines turns that into ResultLines, and Captions flattens these to strings that
 * compare with what Body, Nutrition and WrittenBefore build. The expected captions are spelled out
 * here, so a changed wording or rounding shows up as a failure. ErrorMessage has to get the same
 * InputTexts as the run, because it quotes the rejected text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/body_proportions.h"
#include "calc/errors.h"
#include "calc/factor_texts.h"
#include "calc/nutrition.h"
#include "calc/result_lines.h"
#include "tests/calc/calc_test_support.h"

namespace stelvaro {
namespace {

constexpr Input kWeight = Input::Weight, kWrist = Input::Wrist, kCalories = Input::CaloriesPerPound,
                kProtein = Input::ProteinPerKilogram, kGoal = Input::GoalOffset;

// The rows below fill this by position, with the calorie factor before the protein factor. In
// {"17", "80", "17", "1,2", "-497"} the second 17 is the calorie factor; swapping it with "1,2"
// would still compile.
struct Texts {
  std::string wrist, weight, calorie, protein, goal;

  // Places each text by IndexOf, so the member order above need not match the order of Input.
  InputTexts View() const {
    InputTexts texts;
    texts[IndexOf(kWrist)] = wrist;
    texts[IndexOf(kWeight)] = weight;
    texts[IndexOf(kCalories)] = calorie;
    texts[IndexOf(kProtein)] = protein;
    texts[IndexOf(kGoal)] = goal;
    return texts;
  }
};

// The lines of some results, "(none)" where a line was not written.
template <std::size_t N>
std::vector<std::string> Captions(const ResultLines& lines, const std::array<Result, N>& results) {
  std::vector<std::string> captions;
  for (Result result : results) {
    // Keeping a placeholder for an empty optional holds the vector at N entries, so a line that is
    // missing cannot shift the ones after it.
    const std::optional<ResultLine>& line = lines.lines[IndexOf(result)];
    captions.push_back(line ? line->Caption() : "(none)");
  }
  return captions;
}

// Takes at most eight number texts, because each is paired with the prefix at its own index.
std::vector<std::string> Body(const std::vector<std::string>& numbers) {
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

std::vector<std::string> Nutrition(const char* norm, const char* protein, const char* calories, const char* newNorm) {
  return {std::string("Ваша норма калорий в сутки ") + norm + " ккал",
          std::string("Протеина в сутки  ") + protein + " грамм", std::string("Что составит  ") + calories + " ккал",
          std::string("Новая норма калорий  ") + newNorm + " ккал"};
}

// The lines of the 80 kg example written before a failure, the rest none.
std::vector<std::string> WrittenBefore(std::size_t count) {
  // These follow from a calorie factor of 17, a protein factor of 1,2 and an offset of -497: 80
  // times 1,2 gives 96 grams, 96 times 4 gives 384, and 3022 less 497 gives 2525. A count of 0
  // blanks all four lines, a count of 3 just the last.
  std::vector<std::string> lines = Nutrition("3022", "96", "384", "2525");
  for (std::size_t i = count; i < lines.size(); ++i) lines[i] = "(none)";
  return lines;
}

// Numbers show at most four significant digits: a wrist of 17,256 becomes 17,26 and its chest of
// 112,164 becomes 112,2. With five integer digits the notation turns exponential, so a wrist of
// 2000 gives a chest of 13000 as 1,3E4, while the waist stays 9100.
TEST(BodyProportionLines, TheEightLinesWithTheSeparatorInForce) {
  const struct {
    const char* wrist;
    char separator;
    std::vector<std::string> numbers;  // wrist, chest, biceps, waist, thigh, hips, neck, forearm
  } cases[] = {
      {"17", ',', {"17", "110,5", "39,78", "77,35", "58,56", "93,92", "40,88", "32,05"}},
      {"17,256", ',', {"17,26", "112,2", "40,38", "78,51", "59,45", "95,34", "41,5", "32,53"}},
      {"17.256", '.', {"17.26", "112.2", "40.38", "78.51", "59.45", "95.34", "41.5", "32.53"}},
      {"0", ',', {"0", "0", "0", "0", "0", "0", "0", "0"}},
      {"-17", ',', {"-17", "-110,5", "-39,78", "-77,35", "-58,56", "-93,92", "-40,88", "-32,05"}},
      {"2000", ',', {"2000", "1,3E4", "4680", "9100", "6890", "1,105E4", "4810", "3770"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wrist);
    // The four nutrition texts are empty and would be errors if they were read, so the absent
    // error below also shows that they were left alone.
    const ResultLines lines = BodyProportionLines(Texts{c.wrist, "", "", "", ""}.View(), c.separator);
    EXPECT_EQ(Captions(lines, kBodyResults), Body(c.numbers));
    EXPECT_FALSE(lines.error);
    // The nutrition is not run at all.
    EXPECT_EQ(Captions(lines, kNutritionResults), WrittenBefore(0));
  }
}

// The wrist is 17 in all rows, so the body lines stay fixed while the nutrition varies. A weight
// of 0 is no error: the norm is 0 and the new norm is the offset alone, -497.
TEST(GoLines, TheTwelveLines) {
  const struct {
    Texts texts;
    std::vector<std::string> nutrition;
  } cases[] = {
      {{"17", "80", "17", "1,2", "-497"}, Nutrition("3022", "96", "384", "2525")},
      {{"17", "70", "16", "0,8", "-985"}, Nutrition("2489", "56", "224", "1504")},
      {{"17", "100", "18", "1,7", "314"}, Nutrition("4000", "170", "680", "4314")},
      {{"17", "300", "18", "1,7", "314"}, Nutrition("1,2E4", "510", "2040", "1,231E4")},
      {{"17", "250", "18", "1,7", "314"}, Nutrition("1E4", "425", "1700", "1,031E4")},
      {{"17", "0", "17", "1,2", "-497"}, Nutrition("0", "0", "0", "-497")},
      {{"17", "80", " 17 ", "1,25", "1e3"}, Nutrition("3022", "100", "400", "4022")},  // typed into hidden fields
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.texts.weight);
    const ResultLines lines = GoLines(c.texts.View(), ',');
    EXPECT_FALSE(lines.error);
    EXPECT_EQ(Captions(lines, kBodyResults),
              Body({"17", "110,5", "39,78", "77,35", "58,56", "93,92", "40,88", "32,05"}));
    EXPECT_EQ(Captions(lines, kNutritionResults), c.nutrition);
  }
}

// The lines before the failure are written, the rest are not; the error
// names the input it rejected, or those its value was computed from, and its
// message the rejected text exactly as given.
TEST(GoLines, StopsAtTheFirstFailureWithTheLinesBeforeIt) {
  constexpr const char* kOverflow = "Floating point overflow";
  const std::vector<std::string> body17 = Body({"17", "110,5", "39,78", "77,35", "58,56", "93,92", "40,88", "32,05"});
  // The body lines come all eight or not at all: a wrist of 3e307 fits a double, but 6.5 times it
  // is about 1.95e308 and does not, and then even the wrist's own line is absent.
  const std::vector<std::string> noBody(8, "(none)");
  const struct {
    Texts texts;
    std::vector<std::string> body;
    std::vector<std::string> nutrition;
    CalculationError error;
    const char* message;
  } cases[] = {
      // The wrist first: nothing of the nutrition is read.
      {{"", "", "", "", ""},
       noBody,
       WrittenBefore(0),
       {CalculationError::Kind::NotANumber, {kWrist}},
       "'' is not a valid floating point value"},
      {{" ", "80", "17", "1,2", "-497"},
       noBody,
       WrittenBefore(0),
       {CalculationError::Kind::NotANumber, {kWrist}},
       "' ' is not a valid floating point value"},
      {{"3e307", "80", "17", "1,2", "-497"},
       noBody,
       WrittenBefore(0),
       {CalculationError::Kind::Overflow, {kWrist}},
       kOverflow},
      {{"17", "", "17", "1,2", "-497"},
       body17,
       WrittenBefore(0),
       {CalculationError::Kind::NotANumber, {kWeight}},
       "'' is not a valid floating point value"},
      {{"17", "80", "", "1,2", "-497"},
       body17,
       WrittenBefore(0),
       {CalculationError::Kind::NotANumber, {kCalories}},
       "'' is not a valid floating point value"},
      {{"17", "80", "17", "", "-497"},
       body17,
       WrittenBefore(1),
       {CalculationError::Kind::NotANumber, {kProtein}},
       "'' is not a valid floating point value"},
      {{"17", "80", "17", "1,2", " abc"},
       body17,
       WrittenBefore(3),
       {CalculationError::Kind::NotANumber, {kGoal}},
       "' abc' is not a valid floating point value"},
      {{"17", "1e309", "17", "1,2", "-497"},
       body17,
       WrittenBefore(0),
       {CalculationError::Kind::Overflow, {kWeight}},
       kOverflow},
      {{"17", "1e300", "1e-300", "1e10", "0"},
       body17,
       {"Ваша норма калорий в сутки 2,222 ккал", "(none)", "(none)", "(none)"},
       {CalculationError::Kind::Overflow, {kWeight, kProtein}},
       kOverflow},
      {{"17", "80", "17", "1,2", "1e400"},
       body17,
       WrittenBefore(3),
       {CalculationError::Kind::Overflow, {kWeight, kCalories, kGoal}},
       kOverflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // The run and ErrorMessage must see the same texts, as the message quotes what stood in the
    // rejected field, blanks included, as in ' abc'.
    const InputTexts texts = c.texts.View();
    const ResultLines lines = GoLines(texts, ',');
    EXPECT_EQ(Captions(lines, kBodyResults), c.body);
    EXPECT_EQ(Captions(lines, kNutritionResults), c.nutrition);
    ASSERT_TRUE(lines.error);
    EXPECT_EQ(*lines.error, c.error);
    EXPECT_EQ(ErrorMessage(*lines.error, texts), c.message);
  }
}

TEST(GoLines, TheCommaFactorsFailUnderThePointAndThePointOnesRead) {
  Texts texts{"17", "80", "17", "1,2", "-497"};
  const ResultLines underPoint = GoLines(texts.View(), '.');
  // The calorie line is still written: 17 has no separator and reads the same under both, while
  // 1,2 is no number under the point.
  EXPECT_EQ(Captions(underPoint, kNutritionResults), WrittenBefore(1));
  ASSERT_TRUE(underPoint.error);
  EXPECT_EQ(ErrorMessage(*underPoint.error, texts.View()), "'1,2' is not a valid floating point value");

  // This gives "1.2"; View is called again below so that the run sees the changed factor.
  texts.protein = FactorText(FactorOf(WayOfLife::Active), '.');
  const ResultLines again = GoLines(texts.View(), '.');
  EXPECT_FALSE(again.error);
  EXPECT_EQ(Captions(again, kNutritionResults), Nutrition("3022", "96", "384", "2525"));
}

// The handlers' errors are the exceptions the error reporter shows.
TEST(RaiseCalculationError, GivesTheReportersExceptions) {
  const Texts texts{"abcd", "", "", "", ""};
  try {
    RaiseCalculationError({CalculationError::Kind::NotANumber, {kWrist}}, texts.View());
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'abcd' is not a valid floating point value");
    EXPECT_EQ(error.RejectedInput(), kWrist);
    ASSERT_TRUE(error.RejectedText());
    // The position and size mark the rejected text inside the message without its quotes: here it
    // starts at 1 and is 4 long.
    EXPECT_EQ(error.Message().substr(error.RejectedText()->at, error.RejectedText()->size), "abcd");
  }
  try {
    RaiseCalculationError({CalculationError::Kind::Overflow, {kWeight, kCalories}}, texts.View());
  } catch (const EOverflow& error) {
    EXPECT_EQ(error.Message(), "Floating point overflow");
    EXPECT_EQ(error.Inputs(), (std::vector<Input>{kWeight, kCalories}));
  }
}

}  // namespace
}  // namespace stelvaro
