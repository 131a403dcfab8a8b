// The power-of-ten tables must hold the extended value nearest to each exact
// power. Checked against exact integer arithmetic, independent of the compiler's
// literal conversion that built them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "numeric/powers_of_ten.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

using testing::Bits;

// 10^n as an exact binary integer, least significant 32-bit word first.
std::vector<std::uint32_t> ExactPowerOfTen(int n) {
  std::vector<std::uint32_t> words{1};
  for (int i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : words) {
      const std::uint64_t product = static_cast<std::uint64_t>(word) * 10 + carry;
      word = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
  }
  return words;
}

bool Bit(const std::vector<std::uint32_t>& words, long long index) {
  return index >= 0 && ((words[static_cast<std::size_t>(index / 32)] >> (index % 32)) & 1U);
}

// The exact power rounded to a 64-bit significand, nearest, ties to even.
Extended NearestExtended(int n) {
  const std::vector<std::uint32_t> words = ExactPowerOfTen(n);
  long long top = static_cast<long long>(words.size()) * 32 - 1;
  while (!Bit(words, top)) --top;
  std::uint64_t significand = 0;
  for (long long i = 0; i < 64; ++i) significand = (significand << 1) | (Bit(words, top - i) ? 1U : 0U);
  const long long lowest = top - 63;  // weight of the significand's last bit
  const bool half = Bit(words, lowest - 1);
  bool sticky = false;
  for (long long i = lowest - 2; i >= 0 && !sticky; --i) sticky = Bit(words, i);
  int exponent = static_cast<int>(lowest);
  if (half && (sticky || (significand & 1U))) {
    if (++significand == 0) {  // carried out of 64 bits
      significand = 1ULL << 63;
      ++exponent;
    }
  }
  return Extended::FromBits(false, static_cast<std::uint16_t>(exponent + 63 + Extended::kBias), significand);
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  for (int i = 0; i < 32; ++i) EXPECT_EQ(Bits(kSmallPowersOfTen[i]), Bits(NearestExtended(i))) << "10^" << i;
  for (int j = 1; j < 16; ++j) EXPECT_EQ(Bits(kMiddlePowersOfTen[j]), Bits(NearestExtended(32 * j))) << "10^" << 32 * j;
  for (int k = 1; k < 10; ++k)
    EXPECT_EQ(Bits(kLargePowersOfTen[k]), Bits(NearestExtended(512 * k))) << "10^" << 512 * k;
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInOrderWithOneRoundingEach) {
  const Extended three = Extended::FromUnsigned(3);
  const Extended seven = Extended::FromUnsigned(7);
  EXPECT_EQ(Bits(ScaleByPowerOfTen(three, 0)), Bits(three));
  EXPECT_EQ(Bits(ScaleByPowerOfTen(Extended::FromUnsigned(1), 5)), Bits(Extended::FromUnsigned(100000)));
  EXPECT_EQ(Bits(ScaleByPowerOfTen(Extended::FromUnsigned(1), 64)), Bits(kMiddlePowersOfTen[2]));
  // 10^545: small 10^1, middle 10^32, large 10^512, each product rounded.
  Extended expected = seven * kSmallPowersOfTen[1];
  expected *= kMiddlePowersOfTen[1];
  expected *= kLargePowersOfTen[1];
  EXPECT_EQ(Bits(ScaleByPowerOfTen(seven, 545)), Bits(expected));
  Extended divided = seven / kSmallPowersOfTen[1];
  divided /= kMiddlePowersOfTen[1];
  divided /= kLargePowersOfTen[1];
  EXPECT_EQ(Bits(ScaleByPowerOfTen(seven, -545)), Bits(divided));
}

TEST(ScaleByPowerOfTen, ExponentsFromTheLimitOnGiveZero) {
  const Extended huge = kLargePowersOfTen[7];  // 10^3584
  EXPECT_TRUE(ScaleByPowerOfTen(huge, -5120).IsZero());
  EXPECT_GT(ScaleByPowerOfTen(huge, -5119), Extended());
  EXPECT_TRUE(ScaleByPowerOfTen(Extended::FromUnsigned(1), -4999).IsZero());  // underflows quietly
}

}  // namespace
}  // namespace stelvaro
