/*
 * Runs the two calculations behind the form, body proportions and nutrition, against a MapForm and
 * compares the captions they write. The form also logs reads and writes, so the tests pin down the
 * order as well as the text. That order matters on failure: the body lines are written all or
 * none, while the nutrition lines written before a bad field stay. The last test covers the factor
 * texts, which must use the same separator as the conversion that later reads them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/body_proportions.h"
#include "calc/errors.h"
#include "calc/factor_texts.h"
#include "calc/nutrition.h"
#include "tests/calc_test_support.h"

namespace stelvaro {
namespace {

using testing::MapForm;

// A label that was never written shows as "(unset)", which keeps it apart from one written with
// empty text.
std::vector<std::string> BodyLines(const MapForm& form) {
  std::vector<std::string> lines;
  for (ResultLabel label : kBodyLabels) {
    const auto found = form.captions.find(label);
    lines.push_back(found == form.captions.end() ? "(unset)" : found->second);
  }
  return lines;
}

// Pairs numbers with prefixes by position, so the numbers must come in the order of the prefixes
// and be no more than eight.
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
  // Numbers are shown with at most four significant digits, and those with five digits before the
  // separator switch to E notation. For the wrist 2000 the chest is 2000 * 6,5 = 13000, shown as
  // 1,3E4, while the biceps stays 4680. Zero and negative wrists are calculated like others, not
  // refused.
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
    form.fields[EditField::Edit2] = c.wrist;
    ShowBodyProportions(form, ',');
    EXPECT_EQ(BodyLines(form), ExpectedBody(c.numbers));
    // Comparing the whole log also catches a label written twice, which the captions map alone
    // would hide.
    EXPECT_EQ(form.writeOrder, std::vector<ResultLabel>(kBodyLabels.begin(), kBodyLabels.end()));
  }
}

TEST(ShowBodyProportions, AFailureWritesNothing) {
  struct Case {
    const char* wrist;
    const char* message;
  };
  // Two kinds of failure: text that does not convert, and a number too large for a double. 3e307
  // itself fits, but 3e307 * 6,5 = 1,95e308 is above the largest double, about 1,798e308. In both
  // cases no caption may have been set yet.
  const Case cases[] = {
      {"", "'' is not a valid floating point value"},
      {"abc", "'abc' is not a valid floating point value"},
      {"1e309", "Floating point overflow"},  // the wrist itself is beyond double
      {"3e307", "Floating point overflow"},  // the chest is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrist);
    MapForm form;
    form.fields[EditField::Edit2] = c.wrist;
    for (ResultLabel label : kBodyLabels) form.captions[label] = "old";
    try {
      ShowBodyProportions(form, ',');
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_TRUE(form.writeOrder.empty());
  }
}

// The inputs stand in the order the calculation reads them, which is not the order of the field
// numbers. The lines are the four captions expected afterwards.
struct NutritionCase {
  const char* weight;
  const char* calorie;  // Edit4
  const char* protein;  // Edit3
  const char* goal;     // Edit5
  std::vector<std::string> lines;
};

// Fills just the four fields the nutrition calculation needs. Reading another one, such as the
// wrist in Edit2, makes MapForm throw.
MapForm NutritionForm(const NutritionCase& c) {
  MapForm form;
  form.fields = {{EditField::Edit1, c.weight},
                 {EditField::Edit4, c.calorie},
                 {EditField::Edit3, c.protein},
                 {EditField::Edit5, c.goal}};
  return form;
}

std::vector<std::string> NutritionLines(const MapForm& form) {
  std::vector<std::string> lines;
  for (ResultLabel label : kNutritionLabels) {
    const auto found = form.captions.find(label);
    lines.push_back(found == form.captions.end() ? "(unset)" : found->second);
  }
  return lines;
}

// A row's four inputs, for the trace of a failing row.
std::string RowText(const NutritionCase& c) {
  return std::string(c.weight) + '|' + c.calorie + '|' + c.protein + '|' + c.goal;
}

// The double spaces after three of the captions are part of the expected text. Only the first
// caption has a single space before its number.
std::vector<std::string> Lines(const char* norm, const char* protein, const char* calories, const char* newNorm) {
  return {std::string("Ваша норма калорий в сутки ") + norm + " ккал",
          std::string("Протеина в сутки  ") + protein + " грамм", std::string("Что составит  ") + calories + " ккал",
          std::string("Новая норма калорий  ") + newNorm + " ккал"};
}

TEST(ShowNutrition, WritesTheFourLines) {
  // The norm is weight times calorie factor times about 2,222: 80 * 17 = 1360 gives 3022. Protein
  // is weight times its factor, its calories four times that, and the new norm adds the signed
  // goal, so 2489 - 985 = 1504. With weight 0 only the goal is left, and the new norm is -497.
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
    // Each field is read exactly once, in this order. The order decides which error is reported
    // when several fields are bad.
    EXPECT_EQ(form.readOrder,
              (std::vector<EditField>{EditField::Edit1, EditField::Edit4, EditField::Edit3, EditField::Edit5}));
  }
}

// The lines of the 80 kg example written before a failure, the rest as they were.
std::vector<std::string> WrittenBefore(std::size_t count) {
  // The count is the number of leading lines kept: 1 keeps the norm 3022 and turns the other three
  // into "old", and 4 or more would keep them all.
  std::vector<std::string> lines = Lines("3022", "96", "384", "2525");
  for (std::size_t i = count; i < lines.size(); ++i) lines[i] = "old";
  return lines;
}

TEST(ShowNutrition, StopsAtTheFirstBadFieldWithEarlierLinesWritten) {
  struct Case {
    NutritionCase input;
    const char* message;
  };
  // The counts show where each field is read. The norm needs Edit1 and Edit4, so a failure there
  // leaves nothing written. Edit3 is read after the norm line. Edit5 comes after the protein and
  // its calories, so a bad goal leaves three lines. In the last row 1e300 * 1e-300 brings the norm
  // back to 2,222, and then 1e300 * 1e10 is too large for a double.
  const Case cases[] = {
      {{"", "17", "1,2", "-497", WrittenBefore(0)}, "'' is not a valid floating point value"},
      {{"80", "", "1,2", "-497", WrittenBefore(0)}, "'' is not a valid floating point value"},
      {{"80", "17", "", "-497", WrittenBefore(1)}, "'' is not a valid floating point value"},
      {{"80", "17", "1,2", "", WrittenBefore(3)}, "'' is not a valid floating point value"},
      {{"80", "17", "1,2", "abc", WrittenBefore(3)}, "'abc' is not a valid floating point value"},
      {{"1e308", "17", "1,2", "-497", WrittenBefore(0)}, "Floating point overflow"},  // the norm
      {{"1e300", "1e-300", "1e10", "0", {"Ваша норма калорий в сутки 2,222 ккал", "old", "old", "old"}},
       "Floating point overflow"},  // the protein
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RowText(c.input));
    MapForm form = NutritionForm(c.input);
    // Old text in each label lets the comparison tell a caption left alone from one that was
    // written or cleared.
    for (ResultLabel label : kNutritionLabels) form.captions[label] = "old";
    try {
      ShowNutrition(form, ',');
      ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
      // Checked through the common base class, because the rows raise both conversion and overflow
      // errors.
      EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_EQ(NutritionLines(form), c.input.lines);
  }
}

TEST(ShowNutrition, TheCommaFactorsFailUnderThePoint) {
  // 80 and 17 read the same under either separator, so the norm is still written and "1,2" is the
  // first text to fail. The empty list of lines is not used here.
  MapForm form = NutritionForm({"80", "17", "1,2", "-497", {}});
  try {
    ShowNutrition(form, '.');
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'1,2' is not a valid floating point value");
  }
  EXPECT_EQ(form.writeOrder, std::vector<ResultLabel>{ResultLabel::Label6});
}

TEST(FactorTexts, AreWrittenWithTheGivenSeparator) {
  const struct {
    OptionButton button;
    const char* underComma;
    const char* underPoint;
  } cases[] = {{OptionButton::RadioButton1, "0,8", "0.8"},
               {OptionButton::RadioButton2, "1,2", "1.2"},
               {OptionButton::RadioButton3, "1,7", "1.7"},
               {OptionButton::RadioButton5, "17", "17"},
               {OptionButton::RadioButton7, "-985", "-985"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.underComma);
    const FactorOption& option = FactorOptionOf(c.button);
    // Confirms that the lookup returned the row of the button asked for; the texts alone would not
    // name the button.
    EXPECT_EQ(option.option, c.button);
    EXPECT_EQ(FactorText(option, ','), c.underComma);
    EXPECT_EQ(FactorText(option, '.'), c.underPoint);
  }
  // Under a point, the point-written factors convert: the whole Go works.
  MapForm form = NutritionForm({"80", "17", "", "-497", {}});
  const std::optional<FactorOption> active = FindFactorOption(EditField::Edit3, "active");
  // Stops the test if the name is not found, because the optional is dereferenced just below.
  ASSERT_TRUE(active);
  form.fields[EditField::Edit3] = FactorText(*active, '.');
  ShowNutrition(form, '.');
  EXPECT_EQ(NutritionLines(form), Lines("3022", "96", "384", "2525"));
}

}  // namespace
}  // namespace stelvaro
