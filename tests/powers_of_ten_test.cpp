// The power-of-ten tables must hold the extended value nearest to each exact
// power. Checked against exact integer arithmetic, independent of the compiler's
// literal conversion that built them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "powers_of_ten.h"

namespace stelvaro {
namespace {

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
long double NearestExtended(int n) {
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
  return std::ldexp(static_cast<long double>(significand), exponent);
}

TEST(PowersOfTen, EveryEntryIsTheNearestExtendedValue) {
  for (int i = 0; i < 32; ++i) EXPECT_EQ(kSmallPowersOfTen[i], NearestExtended(i)) << "10^" << i;
  for (int j = 1; j < 16; ++j) EXPECT_EQ(kMiddlePowersOfTen[j], NearestExtended(32 * j)) << "10^" << 32 * j;
  for (int k = 1; k < 10; ++k) EXPECT_EQ(kLargePowersOfTen[k], NearestExtended(512 * k)) << "10^" << 512 * k;
}

TEST(ScaleByPowerOfTen, AppliesTheFactorsInOrderWithOneRoundingEach) {
  EXPECT_EQ(ScaleByPowerOfTen(3.0L, 0), 3.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1.0L, 5), 100000.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1.0L, 64), kMiddlePowersOfTen[2]);
  // 10^545: small 10^1, middle 10^32, large 10^512, each product rounded.
  long double expected = 7.0L * kSmallPowersOfTen[1];
  expected *= kMiddlePowersOfTen[1];
  expected *= kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(7.0L, 545), expected);
  long double divided = 7.0L / kSmallPowersOfTen[1];
  divided /= kMiddlePowersOfTen[1];
  divided /= kLargePowersOfTen[1];
  EXPECT_EQ(ScaleByPowerOfTen(7.0L, -545), divided);
}

TEST(ScaleByPowerOfTen, ExponentsFromTheLimitOnGiveZero) {
  EXPECT_EQ(ScaleByPowerOfTen(1e4000L, -5120), 0.0L);
  EXPECT_GT(ScaleByPowerOfTen(1e4000L, -5119), 0.0L);
  EXPECT_EQ(ScaleByPowerOfTen(1.0L, -4999), 0.0L);  // underflows quietly
}

}  // namespace
}  // namespace stelvaro
