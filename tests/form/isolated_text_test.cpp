// The user's text inside the window's messages: isolated so that no
// direction mark or right-to-left text in it reorders the sentence.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "calc/calculation_error.h"
#include "calc/errors.h"
#include "calc/result_lines.h"
#include "form/box_text.h"
#include "form/error_box_text.h"
#include "form/isolated_text.h"

namespace stelvaro {
namespace {

const std::string FSI = "\u2068", PDI = "\u2069", RLI = "\u2067", LRI = "\u2066", RLO = "\u202E";

TEST(IsolatedText, BetweenTheMarksWithItsOwnIsolatesBalanced) {
  struct Case {
    const char* name;
    std::string text, isolated;
  };
  const Case cases[] = {
      {"plain", "abc", FSI + "abc" + PDI},
      {"empty", "", FSI + PDI},
      {"an override ends with the isolate", RLO + "17", FSI + RLO + "17" + PDI},
      {"a pop of its own isolate stays", RLI + "א" + PDI + "x", FSI + RLI + "א" + PDI + "x" + PDI},
      {"a pop that would close ours is left out", "1" + PDI + RLO + "7", FSI + "1" + RLO + "7" + PDI},
      {"isolates left open are closed", LRI + RLI + "ab", FSI + LRI + RLI + "ab" + PDI + PDI + PDI},
      {"other characters of U+2000..U+2FFF untouched", "a\u2026\u2070b", FSI + "a\u2026\u2070b" + PDI},
      {"a cut mark is text", "\xE2\x81", FSI + "\xE2\x81" + PDI},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsolatedText(c.text), c.isolated);
  }
}

// The box for a wrist that is no number, raised as the handlers raise it.
std::optional<std::string> BoxTextForConverting(const std::string& text) {
  InputTexts texts;
  texts[IndexOf(Input::Wrist)] = text;
  const ResultLines lines = BodyProportionLines(texts, ',');
  if (!lines.error) return std::nullopt;
  try {
    RaiseCalculationError(*lines.error, texts);
  } catch (...) {
    return ErrorBoxTextFor(std::current_exception());
  }
}

TEST(IsolatedText, TheConversionBoxIsolatesTheFieldsTextOnly) {
  EXPECT_EQ(BoxTextForConverting(RLO + "17"), "'" + FSI + RLO + "17" + PDI + "' is not a valid floating point value.");
  EXPECT_EQ(BoxTextForConverting(""), "'" + FSI + PDI + "' is not a valid floating point value.");
  // Messages that quote nothing of the user's stay as they are.
  EXPECT_EQ(ErrorBoxTextFor(std::make_exception_ptr(EOverflow())), "Floating point overflow.");
  EXPECT_EQ(ErrorBoxTextFor(std::make_exception_ptr(EConvertError("'x' made elsewhere"))), "'x' made elsewhere.");
}

TEST(IsolatedText, TheMarksLengthenNoWordInTheBox) {
  // Sixty-four digits between the marks make one word of the limit: no break.
  const std::string word(kBoxWordLimit, '7');
  const std::string shown = BoxDisplayText(FSI + RLO + word + PDI + " is not", kLineBreak);
  EXPECT_EQ(shown.find('\n'), std::string::npos) << shown;
  EXPECT_EQ(AllowBreaksInLongWords(FSI + "abcdef" + PDI, "|", 3), FSI + "abc|def" + PDI);
}

}  // namespace
}  // namespace stelvaro
