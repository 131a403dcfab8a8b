// The extended type's checked entry points: the fields it accepts as a value,
// and the integers it gives back.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "numeric/extended.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

using testing::Bits;

constexpr std::uint64_t kTop = 1ULL << 63;

struct Fields {
  bool negative;
  std::uint16_t exponent;
  std::uint64_t significand;
};

TEST(ExtendedFromBits, KeepsEveryProperEncodingBitForBit) {
  const Fields proper[] = {
      {false, 0, 0},                        // +0
      {true, 0, 0},                         // -0
      {false, 0, 1},                        // the smallest denormal
      {true, 0, kTop - 1},                  // the largest denormal
      {false, 1, kTop},                     // the smallest normal value
      {false, 0x3FFF, kTop},                // 1
      {true, 0x7FFE, ~0ULL},                // the largest finite magnitude
      {false, 0x7FFF, kTop},                // infinity
      {true, 0x7FFF, kTop | (1ULL << 62)},  // the default NaN
      {false, 0x7FFF, kTop | 1},            // a signalling NaN
  };
  for (const Fields& f : proper) {
    const Extended x = Extended::FromBits(f.negative, f.exponent, f.significand);
    EXPECT_EQ(x.Negative(), f.negative);
    EXPECT_EQ(x.BiasedExponent(), f.exponent);
    EXPECT_EQ(x.Significand(), f.significand);
  }
}

// Fields that no operation of the 80-bit format produces. Each was once taken
// as a value: 3fff:4000000000000000 computed as 0.5 but compared unequal to
// it, and 7fff:0000000000000000 + 1 gave a NaN without its leading bit.
TEST(ExtendedFromBits, RejectsEncodingsTheFormatNeverProduces) {
  const Fields improper[] = {
      {false, 0x3FFF, kTop >> 1},   // an unnormal: 0.5 written with exponent 0
      {true, 0x3FFF, 0},            // a pseudo-zero
      {false, 0x7FFE, ~0ULL >> 1},  // an unnormal at the top of the range
      {false, 1, kTop - 1},         // an unnormal at the bottom
      {false, 0, kTop},             // a pseudo-denormal
      {true, 0, ~0ULL},             // a pseudo-denormal, all ones
      {false, 0x7FFF, 0},           // a pseudo-infinity
      {true, 0x7FFF, 1},            // a pseudo-NaN
      {false, 0x8000, kTop},        // an exponent beyond 15 bits
  };
  for (const Fields& f : improper) {
    EXPECT_THROW(Extended::FromBits(f.negative, f.exponent, f.significand), std::invalid_argument)
        << f.exponent << ":" << std::hex << f.significand;
  }
}

TEST(ExtendedIntegerToUnsigned, GivesEveryIntegerBelowTwoToThe64) {
  const std::uint64_t integers[] = {0, 1, 2, 3, 1ULL << 52, (1ULL << 53) + 1, kTop - 1, kTop, kTop + 1, ~0ULL};
  for (const std::uint64_t n : integers) EXPECT_EQ(Extended::FromUnsigned(n).IntegerToUnsigned(), n) << n;
  EXPECT_EQ((-Extended()).IntegerToUnsigned(), 0U);
  // What it is there for: the rounded result of a scaling.
  EXPECT_EQ(Extended::FromDouble(2.5).RoundToInteger().IntegerToUnsigned(), 2U);
  EXPECT_EQ(Extended::FromDouble(1e19).RoundToInteger().IntegerToUnsigned(), 10000000000000000000ULL);
}

// Each of these once shifted by 64 bits or more, or by a negative count
// (undefined behaviour), or silently dropped a fraction or a sign.
TEST(ExtendedIntegerToUnsigned, ThrowsForAnythingElse) {
  const Extended twoTo64 = Extended::FromUnsigned(~0ULL) + Extended::FromUnsigned(1);
  const Extended others[] = {
      twoTo64,
      Extended::FromDouble(std::numeric_limits<double>::max()),
      Extended::FromBits(false, 0x7FFE, ~0ULL),
      Extended::FromDouble(0.5),
      Extended::FromBits(false, 0, 1),                            // a denormal
      Extended::FromDouble(2.5),                                  // a fraction
      Extended::FromBits(false, Extended::kBias + 62, kTop | 1),  // 2^62 + 1/2
      Extended::FromInteger(-1),
      Extended::Infinity(),
      Extended::FromDouble(std::numeric_limits<double>::quiet_NaN()),
  };
  for (const Extended& x : others) EXPECT_THROW(x.IntegerToUnsigned(), std::out_of_range) << Bits(x);
}

}  // namespace
}  // namespace stelvaro
