#include "numeric/text_to_number.h"

#include <cstdint>

#include "numeric/powers_of_ten.h"

namespace stelvaro {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reading stops right after the exponent digit that brings it to this, so that
// an exponent can never grow without bound; any digits left over reject the text.
constexpr int kExponentCap = 500;

// Integer and fraction digits go into one accumulator, as accumulator × 10 +
// digit with a rounding after the multiplication and after the addition. As
// long as the accumulator stays below 2^64 every step is exact, so it is kept
// as a plain integer until then; only digits after that round, one
// extended operation each.
class DigitAccumulator {
 public:
  void Add(char digit) {
    const auto value = static_cast<unsigned>(digit - '0');
    if (exact_) {
      if (integer_ <= kLastExact) {
        integer_ = integer_ * 10 + value;
        return;
      }
      exact_ = false;
      rounded_ = Extended::FromUnsigned(integer_);
    }
    rounded_ *= kTen;
    rounded_ += Extended::FromUnsigned(value);
  }
  Extended Value() const { return exact_ ? Extended::FromUnsigned(integer_) : rounded_; }

 private:
  // The largest accumulator for which × 10 + 9 still fits in 64 bits.
  static constexpr std::uint64_t kLastExact = (UINT64_MAX - 9) / 10;
  static constexpr Extended kTen = Extended::FromUnsigned(10);
  std::uint64_t integer_ = 0;
  bool exact_ = true;
  Extended rounded_;
};

}  // namespace

std::optional<Extended> TextToNumber(std::string_view text, char separator) noexcept {
  const std::size_t end = text.size();
  std::size_t i = 0;

  // Only the blank itself is skipped: a tab is not a blank.
  while (i < end && text[i] == ' ') ++i;

  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  DigitAccumulator accumulator;
  bool readSomething = false;
  long long fractionDigits = 0;
  for (; i < end && IsDigit(text[i]); ++i) {
    accumulator.Add(text[i]);
    readSomething = true;
  }
  if (i < end && text[i] == separator) {
    ++i;
    readSomething = true;  // a separator alone is a number: zero
    for (; i < end && IsDigit(text[i]); ++i) {
      accumulator.Add(text[i]);
      ++fractionDigits;
    }
  }
  if (!readSomething) return std::nullopt;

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
  if (i != end) return std::nullopt;

  // Too many digits overflow the accumulator; the text is rejected even when a
  // large negative exponent would have scaled it back into range.
  const Extended digits = accumulator.Value();
  if (digits.IsInfinite()) return std::nullopt;
  const Extended value = ScaleByPowerOfTen(digits, exponent - fractionDigits);
  if (value.IsInfinite()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace stelvaro
