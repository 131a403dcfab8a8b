#include "number_to_text.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "decimal_separator.h"
#include "extended_arithmetic.h"
#include "powers_of_ten.h"

namespace stelvaro {
namespace {

constexpr long double kEighteenDigits = 1e18L;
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

DecimalForm ToDecimalForm(long double value) {
  ExtendedPrecisionScope extended;
  DecimalForm form;
  // Sign and biased exponent are the top 16 bits of the extended format:
  // reading them is much cheaper than signbit's fxam and a call to ilogbl.
  std::uint16_t signAndExponent;
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, sizeof signAndExponent);
  form.negative = (signAndExponent & 0x8000) != 0;
  const long double magnitude = std::fabs(value);
  const int biasedExponent = signAndExponent & 0x7FFF;

  // 19728 / 65536 lies just below log10(2), so the estimate is the true digit
  // count or one too small, apart from two narrow ranges of tiny values where
  // it comes out one too large and the digits keep a leading zero.
  const int binaryExponent = biasedExponent != 0 ? biasedExponent - 16383 : std::ilogb(magnitude);  // denormal
  int exponent = ((binaryExponent * 19728) >> 16) + 1;  // >> floors in C++20

  // Eighteen digits, rounded once to an integer after the scaling. The scope
  // has set round-to-nearest, so rint (one inlined frndint) rounds exactly as
  // nearbyint would, without nearbyintl's save and restore of the environment.
  long double scaled = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
  // Estimate one too small: drop a digit, rounding again. A value whose
  // rounding carried it up to 10^19 needs the same once more to keep
  // eighteen digits (it then rounds to a power of ten either way).
  while (scaled >= kEighteenDigits) {
    scaled = std::rint(scaled / 10.0L);
    ++exponent;
  }
  const auto digits18 = static_cast<std::uint64_t>(scaled);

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

std::string NumberToText(long double value) {
  if (value == 0.0L) return "0";  // either sign
  const DecimalForm form = ToDecimalForm(value);
  const char separator = DecimalSeparator();
  const int exponent = form.exponent;
  const int count = form.digitCount;

  std::string out;
  if (form.negative) out.push_back('-');
  if (exponent > 4 || exponent < -3) {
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
