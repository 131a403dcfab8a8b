#pragma once
// The extended number every calculation computes with: a sign, a 15-bit
// exponent and a 64-bit significand with an explicit leading bit, exactly the
// 80-bit extended format. Each operation rounds its exact result once, to
// nearest, ties to even; results too small for the format become denormals
// (gradual underflow) or zero, results too large become infinite. Done in
// integer arithmetic so that every processor and compiler gives the same bits,
// whatever the caller's floating-point settings are.

#include <bit>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace stelvaro {

// What std::bit_cast does, through the compiler's built-in that it rests on:
// the WebAssembly toolchain's standard library has no std::bit_cast.
template <typename To, typename From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}

class Extended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;  // infinities and NaNs

  constexpr Extended() = default;  // +0

  // The value with exactly these fields, in the layout of the 80-bit format.
  // Only the encodings the format's arithmetic produces are values: the
  // leading bit is set exactly when the exponent is not zero. The others
  // (unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs) throw
  // std::invalid_argument rather than being taken apart inconsistently later:
  // every operation here relies on that leading bit.
  static constexpr Extended FromBits(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    if (biasedExponent > kMaxBiasedExponent) throw std::invalid_argument("extended exponent beyond 15 bits");
    if ((biasedExponent != 0) != ((significand & kTopBit) != 0)) {
      throw std::invalid_argument("not an encoding of the 80-bit extended format");
    }
    return Pack(negative, biasedExponent, significand);
  }
  static constexpr Extended Infinity(bool negative = false) { return Pack(negative, kMaxBiasedExponent, kTopBit); }

  // Exact conversions: every 64-bit integer and every double fits.
  static constexpr Extended FromUnsigned(std::uint64_t value) {
    if (value == 0) return Extended();
    const int shift = std::countl_zero(value);
    return Pack(false, static_cast<std::uint16_t>(kBias + 63 - shift), value << shift);
  }
  static constexpr Extended FromInteger(std::int64_t value) {
    const std::uint64_t magnitude =
        value < 0 ? 0ULL - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return value < 0 ? -FromUnsigned(magnitude) : FromUnsigned(magnitude);
  }
  static constexpr Extended FromDouble(double value);

  constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }
  constexpr std::uint16_t BiasedExponent() const { return signAndExponent_ & 0x7FFF; }
  constexpr std::uint64_t Significand() const { return significand_; }

  constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
  constexpr bool IsInfinite() const { return BiasedExponent() == kMaxBiasedExponent && significand_ == kTopBit; }
  constexpr bool IsNaN() const { return BiasedExponent() == kMaxBiasedExponent && significand_ != kTopBit; }
  constexpr bool IsFinite() const { return BiasedExponent() != kMaxBiasedExponent; }

  // floor(log2 |x|) of a finite non-zero value, denormals included.
  constexpr int BinaryExponent() const {
    if (BiasedExponent() != 0) return BiasedExponent() - kBias;
    return 1 - kBias - std::countl_zero(significand_);
  }

  constexpr Extended Abs() const { return Pack(false, BiasedExponent(), significand_); }
  constexpr Extended operator-() const { return Pack(!Negative(), BiasedExponent(), significand_); }

  friend constexpr Extended operator+(Extended a, Extended b) { return Add(a, b, false); }
  friend constexpr Extended operator-(Extended a, Extended b) { return Add(a, b, true); }
  friend constexpr Extended operator*(Extended a, Extended b);
  friend constexpr Extended operator/(Extended a, Extended b);
  constexpr Extended& operator+=(Extended other) { return *this = *this + other; }
  constexpr Extended& operator-=(Extended other) { return *this = *this - other; }
  constexpr Extended& operator*=(Extended other) { return *this = *this * other; }
  constexpr Extended& operator/=(Extended other) { return *this = *this / other; }

  // Numeric comparison: +0 equals -0, a NaN is unordered with everything.
  friend constexpr std::partial_ordering operator<=>(Extended a, Extended b);
  friend constexpr bool operator==(Extended a, Extended b) { return (a <=> b) == 0; }

  // The nearest integer, ties to even; the sign of a result of zero is kept.
  constexpr Extended RoundToInteger() const;
  // The value of an integer in [0, 2^64), such as RoundToInteger gives; any
  // other value (a fraction, a negative number, 2^64 or more, an infinity or
  // a NaN) throws std::out_of_range.
  constexpr std::uint64_t IntegerToUnsigned() const {
    if (IsZero()) return 0;
    const int exponent = BinaryExponent();
    const bool inRange = !Negative() && IsFinite() && exponent >= 0 && exponent <= 63;
    // Below 2^63 the lowest 63 - exponent bits are the fraction.
    if (!inRange || (exponent < 63 && (significand_ << (exponent + 1)) != 0)) {
      throw std::out_of_range("not an integer in [0, 2^64)");
    }
    return significand_ >> (63 - exponent);
  }
  // The nearest double, ties to even, double denormals included; beyond the
  // double range the result is infinite (StoreDouble reports it).
  constexpr double ToDouble() const;

 private:
  static constexpr std::uint64_t kTopBit = 1ULL << 63;
  static constexpr std::uint64_t kQuietBit = 1ULL << 62;
  using Wide = unsigned __int128;

  // FromBits without its check, for the fields the operations below make,
  // which are proper encodings by construction.
  static constexpr Extended Pack(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
    Extended x;
    x.significand_ = significand;
    x.signAndExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
    return x;
  }

  // The default NaN the 80-bit unit gives for an invalid operation.
  static constexpr Extended InvalidResult() { return Pack(true, kMaxBiasedExponent, kTopBit | kQuietBit); }
  // A NaN operand passes through, made quiet. Of two, as on the 80-bit unit:
  // a quiet one before a signalling one, else the larger significand, else
  // the positive one.
  static constexpr Extended PropagateNaN(Extended a, Extended b) {
    Extended chosen = a.IsNaN() ? a : b;
    if (a.IsNaN() && b.IsNaN()) {
      const bool aQuiet = (a.significand_ & kQuietBit) != 0;
      const bool bQuiet = (b.significand_ & kQuietBit) != 0;
      if (aQuiet != bQuiet) {
        chosen = aQuiet ? a : b;
      } else if (b.significand_ > a.significand_ || (b.significand_ == a.significand_ && a.Negative())) {
        chosen = b;
      }
    }
    chosen.significand_ |= kQuietBit;
    return chosen;
  }

  // Neither zero, denormal, infinite nor NaN: the common case, which skips
  // every special-value test.
  constexpr bool IsNormal() const { return static_cast<unsigned>(BiasedExponent()) - 1U < kMaxBiasedExponent - 1U; }

  // Exponent of the lowest significand bit, for a finite value whose
  // significand is taken as an integer: value = significand × 2^scale.
  constexpr int Scale() const { return (BiasedExponent() == 0 ? 1 : BiasedExponent()) - kBias - 63; }

  // Rounds m × 2^scale (m ≠ 0, exact apart from a sticky lowest bit) once to
  // the format. Every operation ends here, so this is the one place that
  // rounds: to nearest, ties to even, at bit 64 of the normalised m, or
  // further down when the result is a denormal.
  static constexpr Extended RoundPack(bool negative, int scale, Wide m);
  static constexpr Wide ShiftRightSticky(Wide m, int shift) {
    if (shift <= 0) return m;
    if (shift >= 128) return m != 0 ? 1 : 0;
    return (m >> shift) | ((m << (128 - shift)) != 0 ? 1 : 0);
  }
  static constexpr int CountLeadingZeros(Wide m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(m));
  }
  // The significand with its leading bit at the top, and its scale, for a
  // finite non-zero value (denormals get a scale below the format's range).
  struct Normalised {
    std::uint64_t significand;
    int scale;
  };
  constexpr Normalised Normalise() const {
    const int shift = std::countl_zero(significand_);
    return {significand_ << shift, Scale() - shift};
  }

  static constexpr Extended Add(Extended a, Extended b, bool subtract);

  std::uint64_t significand_ = 0;
  std::uint16_t signAndExponent_ = 0;  // sign in bit 15, biased exponent below
};

constexpr Extended Extended::FromDouble(double value) {
  const auto bits = BitCast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((1ULL << 52) - 1);
  if (exponent == 0x7FF) {
    return Pack(negative, kMaxBiasedExponent, fraction == 0 ? kTopBit : kTopBit | kQuietBit | (fraction << 11));
  }
  if (exponent == 0) {  // zero or a double denormal: fraction × 2^-1074, normalised here
    if (fraction == 0) return Pack(negative, 0, 0);
    const int shift = std::countl_zero(fraction);
    return Pack(negative, static_cast<std::uint16_t>(kBias - 1074 + 63 - shift), fraction << shift);
  }
  return Pack(negative, static_cast<std::uint16_t>(exponent - 1023 + kBias), kTopBit | (fraction << 11));
}

constexpr Extended Extended::RoundPack(bool negative, int scale, Wide m) {
  const int shift = CountLeadingZeros(m);
  m <<= shift;
  // Biased exponent of the leading bit, now at bit 127.
  int biased = scale + 127 - shift + kBias;
  if (biased >= kMaxBiasedExponent) return Infinity(negative);
  if (biased <= 0) {
    // Denormal: the significand's lowest bit is fixed at 2^(1 - bias - 63),
    // so shift down to it first and round there, once.
    m = ShiftRightSticky(m, 1 - biased);
    biased = 0;
  }
  auto significand = static_cast<std::uint64_t>(m >> 64);
  const auto rest = static_cast<std::uint64_t>(m);
  if (rest > kTopBit || (rest == kTopBit && (significand & 1) != 0)) {
    if (++significand == 0) {  // carried out of 64 bits: 1.000… at the next exponent
      significand = kTopBit;
      ++biased;
    } else if (biased == 0 && (significand & kTopBit) != 0) {
      biased = 1;  // a denormal rounded up to the smallest normal value
    }
  }
  if (biased >= kMaxBiasedExponent) return Infinity(negative);
  if (significand == 0) return Pack(negative, 0, 0);
  return Pack(negative, static_cast<std::uint16_t>(biased), significand);
}

constexpr Extended Extended::Add(Extended a, Extended b, bool subtract) {
  if (!a.IsNormal() || !b.IsNormal()) [[unlikely]] {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    if (subtract) b = -b;
    if (a.IsInfinite()) return b.IsInfinite() && b.Negative() != a.Negative() ? InvalidResult() : a;
    if (b.IsInfinite()) return b;
    if (b.IsZero()) return a.IsZero() ? Pack(a.Negative() && b.Negative(), 0, 0) : a;
    if (a.IsZero()) return b;
  } else if (subtract) {
    b = -b;
  }
  // Larger magnitude first; the encoding orders magnitudes like integers.
  if (b.BiasedExponent() > a.BiasedExponent() ||
      (b.BiasedExponent() == a.BiasedExponent() && b.significand_ > a.significand_)) {
    const Extended t = a;
    a = b;
    b = t;
  }
  // 62 bits below the larger significand hold everything of the smaller one
  // that can influence rounding; what falls further down is only "something",
  // kept as a sticky lowest bit. The top two bits stay free for the carry.
  const int gap = a.Scale() - b.Scale();
  const Wide larger = static_cast<Wide>(a.significand_) << 62;
  const Wide smaller = ShiftRightSticky(static_cast<Wide>(b.significand_) << 62, gap);
  if (a.Negative() == b.Negative()) return RoundPack(a.Negative(), a.Scale() - 62, larger + smaller);
  const Wide difference = larger - smaller;
  if (difference == 0) return Extended();  // exact cancellation is +0 when rounding to nearest
  return RoundPack(a.Negative(), a.Scale() - 62, difference);
}

constexpr Extended operator*(Extended a, Extended b) {
  using Wide = Extended::Wide;
  const bool negative = a.Negative() != b.Negative();
  if (a.IsNormal() && b.IsNormal()) [[likely]] {
    return Extended::RoundPack(negative, a.Scale() + b.Scale(), static_cast<Wide>(a.significand_) * b.significand_);
  }
  if (a.IsNaN() || b.IsNaN()) return Extended::PropagateNaN(a, b);
  if (a.IsInfinite() || b.IsInfinite()) {
    return a.IsZero() || b.IsZero() ? Extended::InvalidResult() : Extended::Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Extended::Pack(negative, 0, 0);
  // The 128-bit product is exact; RoundPack rounds it once.
  const auto x = a.Normalise();
  const auto y = b.Normalise();
  return Extended::RoundPack(negative, x.scale + y.scale, static_cast<Wide>(x.significand) * y.significand);
}

constexpr Extended operator/(Extended a, Extended b) {
  using Wide = Extended::Wide;
  const bool negative = a.Negative() != b.Negative();
  if (!a.IsNormal() || !b.IsNormal()) [[unlikely]] {
    if (a.IsNaN() || b.IsNaN()) return Extended::PropagateNaN(a, b);
    if (a.IsInfinite()) return b.IsInfinite() ? Extended::InvalidResult() : Extended::Infinity(negative);
    if (b.IsInfinite()) return Extended::Pack(negative, 0, 0);
    if (b.IsZero()) return a.IsZero() ? Extended::InvalidResult() : Extended::Infinity(negative);
    if (a.IsZero()) return Extended::Pack(negative, 0, 0);
  }
  const auto x = a.Normalise();
  const auto y = b.Normalise();
  // Place the dividend so that the quotient has exactly 64 bits (its leading
  // bit at 63): one 128-by-64 division.
  const int place = x.significand < y.significand ? 64 : 63;
  const Wide dividend = static_cast<Wide>(x.significand) << place;
  const auto quotient = static_cast<std::uint64_t>(dividend / y.significand);
  const auto remainder = static_cast<std::uint64_t>(dividend - static_cast<Wide>(quotient) * y.significand);
  // The remainder matters only as below, at or above half of the divisor, or
  // nothing at all: code that in 64 more bits for RoundPack.
  std::uint64_t below = 0;
  if (remainder != 0) {
    const std::uint64_t other = y.significand - remainder;
    below = remainder < other ? 1 : remainder == other ? Extended::kTopBit : Extended::kTopBit | 1;
  }
  return Extended::RoundPack(negative, x.scale - y.scale - place - 64, (static_cast<Wide>(quotient) << 64) | below);
}

constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
  if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
  if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
  if (a.Negative() != b.Negative()) return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
  // Same sign: the encoding orders magnitudes like integers.
  // (Compared field by field: not every standard library orders pairs with <=>.)
  const auto order = a.BiasedExponent() != b.BiasedExponent() ? a.BiasedExponent() <=> b.BiasedExponent()
                                                              : a.significand_ <=> b.significand_;
  const std::partial_ordering ascending = order < 0   ? std::partial_ordering::less
                                          : order > 0 ? std::partial_ordering::greater
                                                      : std::partial_ordering::equivalent;
  return a.Negative() ? 0 <=> ascending : ascending;
}

constexpr Extended Extended::RoundToInteger() const {
  if (IsNaN()) return Pack(Negative(), BiasedExponent(), significand_ | kQuietBit);
  if (!IsFinite() || IsZero()) return *this;
  const int exponent = BinaryExponent();
  if (exponent >= 63) return *this;  // no fraction bits left
  const Extended zero = Pack(Negative(), 0, 0);
  if (exponent < -1) return zero;  // below one half
  // exponent -1 leaves all 64 bits as fraction; exponent 62 leaves one.
  const int fractionBits = 63 - exponent;
  const std::uint64_t integer = fractionBits == 64 ? 0 : significand_ >> fractionBits;
  const std::uint64_t fraction = fractionBits == 64 ? significand_ : significand_ & ((1ULL << fractionBits) - 1);
  const std::uint64_t half = 1ULL << (fractionBits - 1);
  const std::uint64_t rounded = integer + (fraction > half || (fraction == half && (integer & 1) != 0) ? 1 : 0);
  if (rounded == 0) return zero;
  const Extended magnitude = FromUnsigned(rounded);
  return Negative() ? -magnitude : magnitude;
}

constexpr double Extended::ToDouble() const {
  const std::uint64_t sign = Negative() ? 1ULL << 63 : 0;
  if (IsNaN()) return BitCast<double>(sign | 0x7FF8000000000000ULL | ((significand_ & ~kTopBit) >> 11));
  if (IsInfinite()) return BitCast<double>(sign | 0x7FF0000000000000ULL);
  if (IsZero() || BiasedExponent() == 0) return BitCast<double>(sign);  // far below the double range
  int biased = BiasedExponent() - kBias + 1023;
  // 53 of the 64 bits stay for a normal double; fewer for a double denormal,
  // whose lowest bit is fixed at 2^-1074. Round once, at that place.
  const int dropped = biased >= 1 ? 11 : 12 - biased;
  if (dropped > 64) return BitCast<double>(sign);
  if (dropped == 64) {  // just at or above half the smallest denormal
    return BitCast<double>(sign | (significand_ > kTopBit ? 1 : 0));
  }
  std::uint64_t kept = significand_ >> dropped;
  const std::uint64_t rest = significand_ & ((1ULL << dropped) - 1);
  const std::uint64_t half = 1ULL << (dropped - 1);
  if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
  if (biased < 1) return BitCast<double>(sign | kept);  // 2^52 here is the smallest normal: same bits
  if (kept == 1ULL << 53) {
    kept >>= 1;
    ++biased;
  }
  if (biased >= 0x7FF) return BitCast<double>(sign | 0x7FF0000000000000ULL);
  return BitCast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | (kept & ((1ULL << 52) - 1)));
}

}  // namespace stelvaro
