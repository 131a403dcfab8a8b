#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "numeric/number_to_text.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

struct Shown {
  double value;
  const char* text;
};

TEST(NumberToText, WorkedExamplesWithTheComma) {
  const Shown cases[] = {
      {110.5, "110,5"},
      {113.75, "113,8"},
      {17, "17"},
      {0.5, "0,5"},
      {3555.5555, "3556"},
      {9999.4, "9999"},
      {9999.5, "1E4"},
      {10000, "1E4"},
      {12000, "1,2E4"},
      {99995, "1E5"},
      {123456, "1,235E5"},
      {123456789, "1,235E8"},
      {1e20, "1E20"},
      {1000, "1000"},
      {1200, "1200"},
      {1234.5, "1235"},
      {-1234.5, "-1235"},
      {-497, "-497"},
      {-0.5, "-0,5"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, "0,1"},
      {0.001, "0,001"},
      {0.0001, "0,0001"},
      {0.00012345, "0,0001234"},  // the double lies just below the half
      {0.000099995, "9,999E-5"},  // ... and so stays below 0.0001
      {0.00001234, "1,234E-5"},
      {1.5e-7, "1,5E-7"},
      {99.995, "100"},  // the double lies just above the half
      {2.675, "2,675"},
      {4.0005, "4"},
      {4.9e-324, "4,941E-324"},
      {1.7976e308, "1,798E308"},
      {17 * 6.5, "110,5"},
      {9.968e-206, "0,997E-205"},  // the digit estimate is one too large here
      {-9.97e-206, "-0,997E-205"},
      {1e-205, "1E-205"},
      {DBL_MAX, "1,798E308"},
      {58.565, "58,56"},  // just below the half in the fifth digit
  };
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value, ','), c.text) << c.value;
  }
  const Extended norm = Extended::FromUnsigned(17) *
                        (Extended::FromUnsigned(80) / (Extended::FromUnsigned(45) / Extended::FromUnsigned(100)));
  EXPECT_EQ(NumberToText(norm.ToDouble(), ','), "3022");
}

TEST(NumberToText, ThePointChangesOnlyTheSeparator) {
  const Shown cases[] = {{110.5, "110.5"},           {12000, "1.2E4"}, {0.00012345, "0.0001234"},
                         {9.968e-206, "0.997E-205"}, {-0.5, "-0.5"},   {1e20, "1E20"}};
  for (const Shown& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value, '.'), c.text) << c.value;
  }
}

// Away from a half in the fifth digit, the four digits must be the correctly
// rounded ones; the C library's exact decimal expansion is the reference.
// Only values whose digits 5 to 16 sit near ...5000 or ...4999 may differ.
std::string Reference(double value, bool& nearHalf) {
  char exact[64];
  std::snprintf(exact, sizeof exact, "%.24e", std::fabs(value));
  const std::string mantissa = std::string(exact, 1) + std::string(exact + 2, 24);
  const std::string tail = mantissa.substr(4, 12);
  nearHalf = tail.starts_with("499999") || tail.starts_with("500000");
  char rounded[64];
  std::snprintf(rounded, sizeof rounded, "%.3e", value);
  // "d.ddde±XX" → our layout
  std::string digits = std::string(rounded + (value < 0), 1) + std::string(rounded + (value < 0) + 2, 3);
  const int exponent = std::atoi(std::strchr(rounded, 'e') + 1) + 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // Appended piece by piece: prepending to a temporary string makes MinGW's
  // GCC 12 warn of an overlapping copy that cannot happen (-Wrestrict).
  std::string out = value < 0 ? "-" : "";
  if (exponent > 4 || exponent < -3) {
    out += digits[0];
    if (digits.size() > 1) out.append(",").append(digits, 1);
    out.append("E").append(std::to_string(exponent - 1));
  } else if (exponent <= 0) {
    out.append("0,").append(static_cast<std::size_t>(-exponent), '0').append(digits);
  } else {
    std::string whole = digits.substr(0, std::min<std::size_t>(digits.size(), exponent));
    whole.resize(static_cast<std::size_t>(exponent), '0');
    out += whole;
    if (digits.size() > static_cast<std::size_t>(exponent)) out.append(",").append(digits, exponent);
  }
  return out;
}

TEST(NumberToText, AgreesWithCorrectRoundingAcrossTheDoubleRange) {
  std::mt19937_64 random(20261215);
  int compared = 0;
  for (int i = 0; i < 200000; ++i) {
    double value;
    const std::uint64_t bits = random();
    std::memcpy(&value, &bits, sizeof value);
    if (!std::isfinite(value) || value == 0 || std::fpclassify(value) == FP_SUBNORMAL) continue;
    const double a = std::fabs(value);
    if ((a >= 0x1p-877 && a < 1e-264) || (a >= 0x1p-681 && a < 1e-205)) continue;  // leading zero ranges
    bool nearHalf = false;
    const std::string expected = Reference(value, nearHalf);
    if (nearHalf) continue;
    ASSERT_EQ(NumberToText(value, ','), expected) << std::hexfloat << value;
    ++compared;
  }
  EXPECT_GT(compared, 150000);
}

TEST(NumberToText, ValuesJustBelowAPowerOfTenNeverLoseADigit) {
  // Rounding can carry the eighteen digits up to a power of ten; the text must
  // still be that power, never a tenth of it.
  for (int exponent = -300; exponent <= 300; ++exponent) {
    const double power = std::stod("1e" + std::to_string(exponent));
    const double below = std::nextafter(power, 0.0);
    const std::string text = NumberToText(below, ',');
    EXPECT_EQ(text, NumberToText(power, ',')) << std::hexfloat << below;
  }
}

}  // namespace
}  // namespace stelvaro
