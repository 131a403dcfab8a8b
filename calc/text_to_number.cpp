#include "text_to_number.h"

#include <cmath>
#include <string>

#include "decimal_separator.h"
#include "errors.h"
#include "extended_arithmetic.h"
#include "powers_of_ten.h"

namespace stelvaro {
namespace {

[[noreturn]] void Reject(std::string_view text) {
  std::string message;
  message.reserve(text.size() + 40);
  message.append("'").append(text).append("' is not a valid floating point value");
  throw EConvertError(std::move(message));
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reading stops right after the exponent digit that brings it to this, so that
// an exponent can never grow without bound; any digits left over reject the text.
constexpr int kExponentCap = 500;

}  // namespace

long double TextToNumber(std::string_view text) {
  ExtendedPrecisionScope extended;
  const char separator = DecimalSeparator();
  const std::size_t end = text.size();
  std::size_t i = 0;

  // Only the blank itself is skipped: a tab is not a blank.
  while (i < end && text[i] == ' ') ++i;

  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Integer and fraction digits go into one accumulator, each step rounded:
  // the first 19 digits are exact, later ones round as they come.
  long double accumulator = 0.0L;
  bool readSomething = false;
  long long fractionDigits = 0;
  auto accumulate = [&](char digit) {
    accumulator *= 10.0L;
    accumulator += static_cast<long double>(digit - '0');
  };
  for (; i < end && IsDigit(text[i]); ++i) {
    accumulate(text[i]);
    readSomething = true;
  }
  if (i < end && text[i] == separator) {
    ++i;
    readSomething = true;  // a separator alone is a number: zero
    for (; i < end && IsDigit(text[i]); ++i) {
      accumulate(text[i]);
      ++fractionDigits;
    }
  }
  if (!readSomething) Reject(text);

  long long exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    while (i < end && IsDigit(text[i]) && exponent < kExponentCap) {
      exponent = exponent * 10 + (text[i++] - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }

  while (i < end && text[i] == ' ') ++i;
  if (i != end) Reject(text);

  // Too many digits overflow the accumulator; the text is rejected even when a
  // large negative exponent would have scaled it back into range.
  if (std::isinf(accumulator)) Reject(text);
  long double value = ScaleByPowerOfTen(accumulator, exponent - fractionDigits);
  if (std::isinf(value)) Reject(text);
  return negative ? -value : value;
}

}  // namespace stelvaro
