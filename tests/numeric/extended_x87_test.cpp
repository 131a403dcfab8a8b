// The extended type against the x86 floating-point unit itself, bit for bit:
// a million random operands for each operation, and the cases that break naive
// implementations. Built on x86-64 only, where long double is the x87 format
// and the unit computes with a 64-bit significand, to nearest, by default.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "numeric/extended.h"
#include "tests/numeric/numeric_test_support.h"
#include "tests/numeric/x87_layout.h"

namespace stelvaro {
namespace {

using testing::Bits;
using testing::FromX87;
using testing::ToX87;

// Kept out of line so the compiler can neither fold nor widen them.
[[gnu::noinline]] long double X87Add(long double a, long double b) { return a + b; }
[[gnu::noinline]] long double X87Subtract(long double a, long double b) { return a - b; }
[[gnu::noinline]] long double X87Multiply(long double a, long double b) { return a * b; }
[[gnu::noinline]] long double X87Divide(long double a, long double b) { return a / b; }

struct Operation {
  const char* name;
  Extended (*ours)(Extended, Extended);
  long double (*x87)(long double, long double);
};

const Operation kOperations[] = {
    {"+", [](Extended a, Extended b) { return a + b; }, X87Add},
    {"-", [](Extended a, Extended b) { return a - b; }, X87Subtract},
    {"*", [](Extended a, Extended b) { return a * b; }, X87Multiply},
    {"/", [](Extended a, Extended b) { return a / b; }, X87Divide},
};

// Random operands weighted towards where faults hide: any exponent, exponents
// near each other and near the ends of the range, denormals, significands of
// all ones or a single bit, zeros, infinities and NaNs.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  Extended Next() {
    const bool negative = (random_() & 1) != 0;
    const unsigned kind = static_cast<unsigned>(random_() % 100);
    if (kind == 0) return Extended::FromBits(negative, 0, 0);
    if (kind == 1) return Extended::Infinity(negative);
    if (kind == 2)
      return Extended::FromBits(negative, 0x7FFF,
                                (1ULL << 63) | (random_() >> (1 + random_() % 2)));  // NaNs, quiet and signalling
    if (kind < 8) return Extended::FromBits(negative, 0, random_() >> (1 + random_() % 63));  // denormal
    std::uint16_t exponent;
    if (kind < 40) {
      exponent = static_cast<std::uint16_t>(1 + random_() % 0x7FFE);
    } else if (kind < 55) {  // near either end of the range
      const auto offset = static_cast<std::uint16_t>(random_() % 200);
      exponent =
          (random_() & 1) != 0 ? static_cast<std::uint16_t>(1 + offset) : static_cast<std::uint16_t>(0x7FFE - offset);
    } else {  // near one another, so that sums cancel and quotients sit near one
      exponent = static_cast<std::uint16_t>(Extended::kBias - 70 + random_() % 141);
    }
    return Extended::FromBits(negative, exponent, Significand());
  }

  std::uint64_t Significand() {
    constexpr std::uint64_t kTop = 1ULL << 63;
    switch (random_() % 8) {
      case 0: return ~0ULL;                              // all ones: carries
      case 1: return kTop;                               // a power of two
      case 2: return kTop | (1ULL << (random_() % 63));  // two bits
      case 3: return ~0ULL << (random_() % 64);          // a run of ones
      case 4: return kTop | (random_() >> 40);           // short: exact products
      default: return kTop | random_();
    }
  }

  std::uint64_t Raw() { return random_(); }

 private:
  std::mt19937_64 random_;
};

std::string Describe(Extended a, Extended b) { return Bits(a) + " , " + Bits(b); }

void ExpectSameAsX87(const Operation& op, Extended a, Extended b) {
  const Extended ours = op.ours(a, b);
  const Extended x87 = FromX87(op.x87(ToX87(a), ToX87(b)));
  ASSERT_EQ(Bits(ours), Bits(x87)) << Describe(a, b) << " " << op.name;
}

constexpr int kRandomOperands = 1000000;

TEST(ExtendedAgainstX87, ArithmeticOnAMillionRandomOperandsEach) {
  ASSERT_EQ(std::fegetround(), FE_TONEAREST);
  for (const Operation& op : kOperations) {
    Operands operands(0x5E1F0 + static_cast<std::uint64_t>(op.name[0]));
    for (int i = 0; i < kRandomOperands; ++i) ExpectSameAsX87(op, operands.Next(), operands.Next());
  }
}

TEST(ExtendedAgainstX87, ComparisonOnAMillionRandomOperands) {
  Operands operands(0xC0DE);
  for (int i = 0; i < kRandomOperands; ++i) {
    const Extended a = operands.Next();
    // Half the time compare with a neighbour or the same value of either sign.
    Extended b = operands.Next();
    const std::uint64_t neighbour = a.Significand() + static_cast<std::uint64_t>(i % 3);
    if (i % 2 == 0 && (neighbour >> 63) == (a.Significand() >> 63) && neighbour >= a.Significand()) {
      b = Extended::FromBits(i % 4 == 0, a.BiasedExponent(), neighbour);  // a valid encoding still
    }
    const long double x = ToX87(a);
    const long double y = ToX87(b);
    ASSERT_EQ(a < b, x < y) << Describe(a, b);
    ASSERT_EQ(a == b, x == y) << Describe(a, b);
    ASSERT_EQ(a > b, x > y) << Describe(a, b);
    ASSERT_EQ(a <= b, x <= y) << Describe(a, b);
  }
}

TEST(ExtendedAgainstX87, RoundToIntegerOnAMillionRandomOperands) {
  Operands operands(0x1A7E);
  for (int i = 0; i < kRandomOperands; ++i) {
    Extended a = operands.Next();
    // Most values where integers and fractions meet: 2^-3 to 2^66, with
    // exact halves among the short significands.
    if (i % 4 != 0)
      a = Extended::FromBits(a.Negative(), static_cast<std::uint16_t>(Extended::kBias - 3 + i % 70),
                             operands.Significand());
    ASSERT_EQ(Bits(a.RoundToInteger()), Bits(FromX87(std::rintl(ToX87(a))))) << Bits(a);
  }
}

TEST(ExtendedAgainstX87, ConversionsOnAMillionRandomOperandsEach) {
  Operands operands(0xD0B1E);
  for (int i = 0; i < kRandomOperands; ++i) {
    // To double: the whole extended range, and most often near the double
    // range's ends, where overflow and double denormals begin.
    Extended a = operands.Next();
    if (i % 2 == 0) {
      const int near = i % 4 == 0 ? 1023 : -1022 - 53;
      a = Extended::FromBits(a.Negative(), static_cast<std::uint16_t>(Extended::kBias + near - 3 + i % 7),
                             operands.Significand());
    }
    const double ours = a.ToDouble();
    const double x87 = static_cast<double>(ToX87(a));
    ASSERT_EQ(std::memcmp(&ours, &x87, sizeof ours), 0) << Bits(a) << " " << ours << " " << x87;

    // From a double and from integers: exact on both sides.
    std::uint64_t raw = operands.Raw();
    double d;
    std::memcpy(&d, &raw, sizeof d);
    ASSERT_EQ(Bits(Extended::FromDouble(d)), Bits(FromX87(d))) << std::hexfloat << d;
    const auto shifted = static_cast<std::int64_t>(raw) >> (raw % 64);
    ASSERT_EQ(Bits(Extended::FromInteger(shifted)), Bits(FromX87(static_cast<long double>(shifted)))) << shifted;
    ASSERT_EQ(Bits(Extended::FromUnsigned(raw)), Bits(FromX87(static_cast<long double>(raw)))) << raw;
  }
}

// The cases that break naive implementations, each run on both sides.
TEST(ExtendedAgainstX87, HardCases) {
  constexpr std::uint64_t kTop = 1ULL << 63;
  std::mt19937_64 random(0x4A2D);
  const auto significand = [&] { return kTop | random(); };
  int checked = 0;
  const auto both = [&](Extended a, Extended b) {
    for (const Operation& op : kOperations) ExpectSameAsX87(op, a, b);
    ++checked;
  };

  // Exponent gaps of 60 to 70 bits, 63 to 66 above all: the smaller operand
  // falls just beside the rounding bit, in either sign and either order.
  for (int gap = 60; gap <= 70; ++gap) {
    for (int i = 0; i < 4000; ++i) {
      const auto high = static_cast<std::uint16_t>(Extended::kBias + 100);
      const Extended a = Extended::FromBits(i & 1, high, i % 5 == 0 ? kTop : significand());
      const std::uint64_t low = i % 7 == 0 ? kTop : i % 7 == 1 ? ~0ULL : significand();
      const Extended b = Extended::FromBits(i & 2, static_cast<std::uint16_t>(high - gap), low);
      both(a, b);
      both(b, a);
    }
  }

  // Exact ties: a sum whose lost bits are exactly one half, with an odd and
  // an even last bit, and carries out of the significand when it rounds up.
  for (int i = 0; i < 20000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(Extended::kBias + i % 40 - 20);
    const std::uint64_t high = i % 3 == 0 ? ~0ULL - (i % 2) : significand();
    const Extended a = Extended::FromBits(false, exponent, high);
    const Extended half = Extended::FromBits(i % 4 == 1, static_cast<std::uint16_t>(exponent - 64), kTop);
    const Extended halfAndMore = Extended::FromBits(false, static_cast<std::uint16_t>(exponent - 64), kTop | 1);
    both(a, half);
    both(a, halfAndMore);
    // Products of two 33-bit significands have 65 or 66 bits: the lowest is
    // the rounding bit, often a tie.
    const Extended x = Extended::FromBits(false, exponent, kTop | ((random() >> 31) << 31));
    const Extended y = Extended::FromBits(i % 2 == 0, exponent, kTop | ((random() >> 31) << 31));
    both(x, y);
  }

  // Results at the double overflow threshold, 2^1024 - 2^970, and just
  // either side of it, stored as doubles.
  const auto top = static_cast<std::uint16_t>(Extended::kBias + 1023);
  const std::uint64_t threshold = ~0ULL << 10;  // 53 ones, then the half bit
  for (const std::uint64_t s :
       {threshold - 1, threshold, threshold + 1, std::uint64_t{~0ULL << 11}, std::uint64_t{~0ULL}, kTop}) {
    for (const bool negative : {false, true}) {
      for (const std::uint16_t e : {static_cast<std::uint16_t>(top - 1), top, static_cast<std::uint16_t>(top + 1)}) {
        const Extended a = Extended::FromBits(negative, e, s);
        const double ours = a.ToDouble();
        const double x87 = static_cast<double>(ToX87(a));
        EXPECT_EQ(std::memcmp(&ours, &x87, sizeof ours), 0) << Bits(a);
        ++checked;
      }
    }
  }

  // Stored as a double denormal: exactly half the smallest (a tie, to zero),
  // and just above it.
  for (const std::uint64_t s : {kTop, kTop | 1}) {
    const Extended a = Extended::FromBits(false, static_cast<std::uint16_t>(Extended::kBias - 1075), s);
    const double ours = a.ToDouble();
    const double x87 = static_cast<double>(ToX87(a));
    EXPECT_EQ(std::memcmp(&ours, &x87, sizeof ours), 0) << Bits(a);
  }

  // Denormal results: products and quotients that land below the smallest
  // normal value, sums of denormals that carry into it, and the smallest
  // denormal's half, which rounds to zero or to it.
  for (int i = 0; i < 20000; ++i) {
    const auto e1 = static_cast<std::uint16_t>(Extended::kBias - 8000 - i % 100);
    const auto e2 = static_cast<std::uint16_t>(Extended::kBias - 8300 - i % 120);
    const Extended a = Extended::FromBits(i & 1, e1, significand());
    const Extended b = Extended::FromBits(false, e2, i % 3 == 0 ? kTop : significand());
    both(a, b);
    const Extended big =
        Extended::FromBits(false, static_cast<std::uint16_t>(Extended::kBias + 8300 + i % 120), significand());
    both(a, big);
    const Extended d1 = Extended::FromBits(false, 0, random() >> 1);
    const Extended d2 = Extended::FromBits(i & 2, 0, random() >> 1);
    both(d1, d2);
    both(Extended::FromBits(false, 1, significand()), d2);
  }
  // All ones at the lowest normal exponent, halved: a tie that rounds the
  // denormal up to the smallest normal value.
  both(Extended::FromBits(false, 1, ~0ULL), Extended::FromDouble(0.5));
  const Extended smallest = Extended::FromBits(false, 0, 1);
  for (const Extended x : {smallest, Extended::FromBits(false, 0, 3), Extended::FromBits(false, 1, kTop)}) {
    both(x, Extended::FromUnsigned(2));
    both(x, Extended::FromUnsigned(3));
    both(x, Extended::FromDouble(0.5));
    both(x, Extended::FromDouble(0.75));
    both(x, x);
  }
  EXPECT_GT(checked, 200000);
}

}  // namespace
}  // namespace stelvaro
