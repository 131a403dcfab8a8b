/*
 * Checks how text becomes a long double: the spellings taken and refused, rounding, range limits
 * and the x87 control word. Each test first fixes the decimal separator with a SeparatorScope,
 * because the same text can be a number under one separator and an error under another. Most
 * accepted values are compared through Bits on both sides, and refusals are expected as
 * EConvertError.
 */
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc_test_support.h"
#include "errors.h"
#include "text_to_number.h"

namespace stelvaro {
namespace {

using testing::Bits;
using testing::SeparatorScope;

struct Accepted {
  const char* text;
  long double value;
};

TEST(TextToNumber, AcceptsNumbersWithTheCommaSeparator) {
  SeparatorScope comma(',');
  // A missing part counts as zero: "," has no digits and "1E" has no exponent digits, yet both
  // pass. "1e-4999" also passes as zero, while the rejection test refuses "1e-5000".
  const Accepted cases[] = {
      {"17", 17.0L},       {" 17 ", 17.0L},     {"+17", 17.0L},      {"00017", 17.0L},
      {",5", 0.5L},        {"5,", 5.0L},        {",", 0.0L},         {"1e3", 1000.0L},
      {"1E3", 1000.0L},    {"1E", 1.0L},        {"1e+", 1.0L},       {"1e-", 1.0L},
      {",e5", 0.0L},       {"1e-4999", 0.0L},   {"-497", -497.0L},   {"  -1,5E+2  ", -150.0L},
      {"17,256", 17256.0L / 1000.0L},  // one division, not 17 + 0.256
      {"0,8", 8.0L / 10.0L},
      {"1e0500", 1e20L * 1e480L},      // the exponent stops reading at 500
      {"12345678901234567890", 12345678901234567890.0L},
  };
  for (const Accepted& c : cases) {
    EXPECT_EQ(Bits(TextToNumber(c.text)), Bits(c.value)) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
  SeparatorScope comma(',');
  // Negative zero equals zero under ==, so only the sign bit can tell the two apart.
  EXPECT_TRUE(std::signbit(TextToNumber("-,")));
  EXPECT_TRUE(std::signbit(TextToNumber("-0")));
  EXPECT_FALSE(std::signbit(TextToNumber("0")));
}

TEST(TextToNumber, AccumulatesDigitByDigitWithRounding) {
  SeparatorScope comma(',');
  // Twenty nines: the nineteenth digit is the last exact one; the twentieth
  // rounds the accumulator once more.
  long double expected = 0.0L;
  // Multiplying and adding in separate steps rounds after each one, where a literal would be
  // rounded once. Nineteen nines stay below 2^64, about 1.8e19; twenty do not.
  for (int i = 0; i < 20; ++i) {
    expected *= 10.0L;
    expected += 9.0L;
  }
  EXPECT_EQ(Bits(TextToNumber("99999999999999999999")), Bits(expected));
  EXPECT_GT(TextToNumber("1e500"), 1e308L);  // beyond double, within extended
}

TEST(TextToNumber, RejectsWhatIsNotANumberNamingTheTextAsPassed) {
  SeparatorScope comma(',');
  const char* rejected[] = {
      "",      " ",     "+",      "-",       "- 5",    "E5",     "5 e3",    "\t17",
      "1.5",   "1 000", "1,2,3",  "1e5000",  "1e499999", "1e4999", "1e4933", "1,19E4932",
      "1e-5000", "abc", "17см",   "ДВА",     "1e--1",  "++1",    "0x10",    "1\n",
  };
  for (const char* text : rejected) {
    try {
      TextToNumber(text);
      // Reached only when the call returns without throwing; the loop then goes on to the
      // remaining texts.
      ADD_FAILURE() << "accepted \"" << text << '"';
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

TEST(TextToNumber, RejectsAnAccumulatorBeyondRangeEvenWhenScaledBack) {
  SeparatorScope comma(',');
  // As a number this is just under 1, but the digits alone build up to about 1e6000, past the
  // extended limit of about 1.19e4932, before any scaling.
  const std::string manyDigits = "," + std::string(6000, '9');
  EXPECT_THROW(TextToNumber(manyDigits), EConvertError);
  // Fraction digits count towards the scale: 10^-5201 is zero by rule.
  EXPECT_EQ(TextToNumber("," + std::string(5200, '0') + "1"), 0.0L);
  EXPECT_EQ(TextToNumber("," + std::string(4000, '0') + "1"), 1e-4001L);
}

TEST(TextToNumber, TheSeparatorDecidesWhichCharacterSplitsTheFraction) {
  {
    SeparatorScope point('.');
    EXPECT_EQ(Bits(TextToNumber("0.8")), Bits(8.0L / 10.0L));
    try {
      TextToNumber("0,8");
      ADD_FAILURE() << "comma accepted under a point";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'0,8' is not a valid floating point value");
    }
  }
  SeparatorScope comma(',');
  EXPECT_THROW(TextToNumber("0.8"), EConvertError);
}

TEST(TextToNumber, LeavesTheCallersFloatingPointEnvironmentAlone) {
  SeparatorScope comma(',');
  // Double precision and upward rounding on the x87 unit: the conversion must
  // still round to nearest with a 64-bit significand, and give the mode back.
  std::uint16_t saved;
  asm volatile("fnstcw %0" : "=m"(saved));
  // Bits 8-9 hold the precision and bits 10-11 the rounding: 0x0A00 sets both pairs to binary 10,
  // double and upward.
  const std::uint16_t doubleUpward = static_cast<std::uint16_t>((saved & ~0x0F00) | 0x0A00);
  asm volatile("fldcw %0" ::"m"(doubleUpward));
  const long double parsed = TextToNumber("17,256");
  std::uint16_t after;
  asm volatile("fnstcw %0" : "=m"(after));
  // Restored before the checks, so the second conversion below runs in the original mode and
  // serves as the reference.
  asm volatile("fldcw %0" ::"m"(saved));
  EXPECT_EQ(after, doubleUpward);
  EXPECT_EQ(Bits(parsed), Bits(TextToNumber("17,256")));
}

}  // namespace
}  // namespace stelvaro
