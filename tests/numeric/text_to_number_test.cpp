#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <string>

#include "numeric/number_to_text.h"
#include "numeric/powers_of_ten.h"
#include "numeric/store_double.h"
#include "numeric/text_to_number.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

using testing::Bits;

struct Accepted {
  const char* text;
  Extended value;
};

// The number of a text that must be one: an empty result fails the test.
Extended Parsed(std::string_view text, char separator) { return TextToNumber(text, separator).value(); }

Extended Exactly(double value) { return Extended::FromDouble(value); }
Extended Quotient(std::uint64_t dividend, std::uint64_t divisor) {
  return Extended::FromUnsigned(dividend) / Extended::FromUnsigned(divisor);
}

TEST(TextToNumber, AcceptsNumbersWithTheCommaSeparator) {
  const Accepted cases[] = {
      {"17", Exactly(17)},
      {" 17 ", Exactly(17)},
      {"+17", Exactly(17)},
      {"00017", Exactly(17)},
      {",5", Exactly(0.5)},
      {"5,", Exactly(5)},
      {",", Exactly(0)},
      {"1e3", Exactly(1000)},
      {"1E3", Exactly(1000)},
      {"1E", Exactly(1)},
      {"1e+", Exactly(1)},
      {"1e-", Exactly(1)},
      {",e5", Exactly(0)},
      {"1e-4999", Exactly(0)},
      {"-497", Exactly(-497)},
      {"  -1,5E+2  ", Exactly(-150)},
      {"17,256", Quotient(17256, 1000)},  // one division, not 17 + 0.256
      {"0,8", Quotient(8, 10)},
      {"1e0500", Exactly(1e20) * kMiddlePowersOfTen[15]},  // the exponent stops reading at 500
      {"12345678901234567890", Extended::FromUnsigned(12345678901234567890ULL)},
  };
  for (const Accepted& c : cases) {
    SCOPED_TRACE('"' + std::string(c.text) + '"');
    EXPECT_EQ(Bits(Parsed(c.text, ',')), Bits(c.value));
  }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
  EXPECT_TRUE(Parsed("-,", ',').Negative());
  EXPECT_TRUE(Parsed("-0", ',').Negative());
  EXPECT_FALSE(Parsed("0", ',').Negative());
}

TEST(TextToNumber, AccumulatesDigitByDigitWithRounding) {
  // Twenty nines: the nineteenth digit is the last exact one; the twentieth
  // rounds the accumulator once more.
  Extended expected;
  for (int i = 0; i < 20; ++i) {
    expected *= Extended::FromUnsigned(10);
    expected += Extended::FromUnsigned(9);
  }
  EXPECT_EQ(Bits(Parsed("99999999999999999999", ',')), Bits(expected));
  // The last step gives 2^64 + 5, a tie between two neighbours two apart, just
  // past the integers that are exact: to even, 2^64 + 4.
  EXPECT_EQ(Bits(Parsed("18446744073709551621", ',')),
            Bits(Extended::FromBits(false, Extended::kBias + 64, (1ULL << 63) + 2)));
  EXPECT_GT(Parsed("1e500", ','), Exactly(DBL_MAX));  // beyond double, within extended
}

TEST(TextToNumber, RejectsWhatIsNotANumber) {
  const char* rejected[] = {
      "",        " ",     "+",     "-",      "- 5",      "E5",     "5 e3",   "\t17",
      "1.5",     "1 000", "1,2,3", "1e5000", "1e499999", "1e4999", "1e4933", "1,19E4932",
      "1e-5000", "abc",   "17см",  "ДВА",    "1e--1",    "++1",    "0x10",   "1\n",
  };
  for (const char* text : rejected) {
    EXPECT_FALSE(TextToNumber(text, ',').has_value()) << '"' << text << '"';
  }
}

TEST(TextToNumber, RejectsAnAccumulatorBeyondRangeEvenWhenScaledBack) {
  const std::string manyDigits = "," + std::string(6000, '9');
  EXPECT_FALSE(TextToNumber(manyDigits, ',').has_value());
  // Fraction digits count towards the scale: 10^-5201 is zero by rule.
  EXPECT_EQ(Bits(Parsed("," + std::string(5200, '0') + "1", ',')), Bits(Exactly(0)));
  EXPECT_EQ(Bits(Parsed("," + std::string(4000, '0') + "1", ',')), Bits(Parsed("1e-4001", ',')));
}

TEST(TextToNumber, TheSeparatorDecidesWhichCharacterSplitsTheFraction) {
  EXPECT_EQ(Bits(Parsed("0.8", '.')), Bits(Quotient(8, 10)));
  EXPECT_FALSE(TextToNumber("0,8", '.').has_value());
  EXPECT_FALSE(TextToNumber("0.8", ',').has_value());
}

TEST(TextToNumber, NeitherUsesNorChangesTheCallersRoundingMode) {
  const Extended nearest = Parsed("17,256", ',');
  const std::string shown = NumberToText(StoreDouble(Parsed("0,1", ',')).value(), ',');
  // Upward rounding in the caller: the conversions must still round to
  // nearest, every bit the same, and leave the mode as they found it.
  const int saved = std::fegetround();
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const Extended upward = Parsed("17,256", ',');
  const double tenth = StoreDouble(Parsed("0,1", ',')).value();
  const std::string shownUpward = NumberToText(tenth, ',');
  const int during = std::fegetround();
  std::fesetround(saved);
  EXPECT_EQ(during, FE_UPWARD);
  EXPECT_EQ(Bits(upward), Bits(nearest));
  EXPECT_EQ(tenth, 0.1);
  EXPECT_EQ(shownUpward, shown);
}

}  // namespace
}  // namespace stelvaro
