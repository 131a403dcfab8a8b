#include "numeric/number_to_text.h"

#include <cstdint>

#include "numeric/powers_of_ten.h"

namespace stelvaro {
namespace {

constexpr std::uint64_t kEighteenDigits = 1000000000000000000ULL;

// n / 10 divided in extended precision, then rounded to an integer, ties to
// even, in integers. The same value: n / 10 lies in [10^17, 2^61), where an
// extended value's last bit weighs 2^-7 to 2^-3, so the division's rounding
// moves a fraction of k/10 by at most 1/16. That never reaches or crosses one
// half unless k = 5, which is exact: only the last step decides.
constexpr std::uint64_t TenthRoundedToInteger(std::uint64_t n) {
  const std::uint64_t quotient = n / 10;
  const std::uint64_t remainder = n % 10;
  return quotient + (remainder > 5 || (remainder == 5 && (quotient & 1) != 0) ? 1 : 0);
}
constexpr std::uint64_t kPowersForDigits[] = {
    100000000000000ULL,  // 10^14: the first four of 18 digits
    10000000000000ULL,   // 10^13: the fifth digit
};

void AppendExponent(std::string& out, int exponent) {
  if (exponent < 0) out.push_back('-');
  unsigned magnitude = exponent < 0 ? 0U - static_cast<unsigned>(exponent) : static_cast<unsigned>(exponent);
  char buffer[12];
  int length = 0;
  do {
    buffer[length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  while (length > 0) out.push_back(buffer[--length]);
}

}  // namespace

DecimalForm ToDecimalForm(Extended value) {
  DecimalForm form;
  form.negative = value.Negative();
  const Extended magnitude = value.Abs();

  // 19728 / 65536 lies just below log10(2), so the estimate is the true digit
  // count or one too small, apart from two narrow ranges of tiny values where
  // it comes out one too large and the digits keep a leading zero.
  const int binaryExponent = magnitude.BinaryExponent();
  int exponent = ((binaryExponent * 19728) >> 16) + 1;  // >> floors in C++20

  // Eighteen digits, rounded once to an integer (ties to even) after the
  // scaling, which rounds after each of its factors. The estimate is at most
  // one too small, so the integer is below 2^64.
  std::uint64_t digits18 = ScaleByPowerOfTen(magnitude, 18 - exponent).RoundToInteger().IntegerToUnsigned();
  // Estimate one too small: drop a digit, rounding again. A value whose
  // rounding carried it up to 10^19 needs the same once more to keep
  // eighteen digits (it then rounds to a power of ten either way).
  while (digits18 >= kEighteenDigits) {
    digits18 = TenthRoundedToInteger(digits18);
    ++exponent;
  }

  // Round half up to four digits on the digit string alone: only the fifth
  // digit is looked at, so a value just below a half in its fifth digit still
  // rounds the way its 18-digit string says.
  unsigned kept = static_cast<unsigned>(digits18 / kPowersForDigits[0]);
  const unsigned fifth = static_cast<unsigned>(digits18 / kPowersForDigits[1] % 10);
  if (fifth >= 5 && ++kept == 10000) {
    kept = 1000;
    ++exponent;
  }
  form.exponent = exponent;
  for (int i = 3; i >= 0; --i) {
    form.digits[i] = static_cast<char>('0' + kept % 10);
    kept /= 10;
  }
  form.digitCount = 4;
  while (form.digitCount > 1 && form.digits[form.digitCount - 1] == '0') --form.digitCount;
  return form;
}

std::string NumberToText(double value, char separator) { return NumberToText(Extended::FromDouble(value), separator); }

// Fixed notation covers the rounded magnitudes in [0.0001, 10000): as
// 0.d1d2d3d4 × 10^exponent, the exponents from -3 to 4.
constexpr int kLowestFixedExponent = -3;
constexpr int kHighestFixedExponent = 4;

std::string NumberToText(Extended value, char separator) {
  if (value.IsZero()) return "0";  // either sign
  const DecimalForm form = ToDecimalForm(value);
  const int exponent = form.exponent;
  const int count = form.digitCount;

  std::string out;
  if (form.negative) out.push_back('-');
  if (exponent > kHighestFixedExponent || exponent < kLowestFixedExponent) {
    out.push_back(form.digits[0]);
    if (count > 1) {
      out.push_back(separator);
      out.append(form.digits + 1, form.digits + count);
    }
    out.push_back('E');
    AppendExponent(out, exponent - 1);
  } else if (exponent <= 0) {
    out.push_back('0');
    out.push_back(separator);
    out.append(static_cast<std::size_t>(-exponent), '0');
    out.append(form.digits, form.digits + count);
  } else {
    for (int i = 0; i < exponent; ++i) out.push_back(i < count ? form.digits[i] : '0');
    if (count > exponent) {
      out.push_back(separator);
      out.append(form.digits + exponent, form.digits + count);
    }
  }
  return out;
}

}  // namespace stelvaro
