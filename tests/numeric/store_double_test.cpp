#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

#include "numeric/store_double.h"
#include "tests/numeric/numeric_test_support.h"

namespace stelvaro {
namespace {

using testing::Bits;

// The largest double is (2^53 - 1) × 2^971: as an extended value, exponent
// 1023 and the top 53 of 64 significand bits set. Half its last place above
// it rounds to even, which is up, past the range.
constexpr std::uint16_t kExponentOfMax = Extended::kBias + 1023;
constexpr std::uint64_t kMaxSignificand = 0xFFFFFFFFFFFFF800ULL;
constexpr std::uint64_t kHalfPlace = 0x400ULL;

TEST(StoreDouble, RoundsToTheNearestDoubleOrReportsOverflow) {
  const struct {
    const char* what;
    Extended value;
    std::optional<double> stored;
  } cases[] = {
      {"the largest double", Extended::FromBits(false, kExponentOfMax, kMaxSignificand), DBL_MAX},
      {"just below half a place above it", Extended::FromBits(false, kExponentOfMax, kMaxSignificand + kHalfPlace - 1),
       DBL_MAX},
      {"half a place above it", Extended::FromBits(false, kExponentOfMax, kMaxSignificand + kHalfPlace), std::nullopt},
      {"the same, negative", Extended::FromBits(true, kExponentOfMax, kMaxSignificand + kHalfPlace), std::nullopt},
      {"2^1024", Extended::FromBits(false, Extended::kBias + 1024, 1ULL << 63), std::nullopt},
      {"an infinity", Extended::Infinity(), std::nullopt},
      {"17", Extended::FromUnsigned(17), 17.0},
      {"0.45, rounded to double", Extended::FromUnsigned(45) / Extended::FromUnsigned(100), 0.45},
      // Underflow is silent: the smallest denormal, and below half of it zero.
      {"2^-1074", Extended::FromBits(false, Extended::kBias - 1074, 1ULL << 63), 0x1p-1074},
      {"2^-1076", Extended::FromBits(false, Extended::kBias - 1076, 1ULL << 63), 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<double> stored = StoreDouble(c.value);
    ASSERT_EQ(stored.has_value(), c.stored.has_value()) << Bits(c.value);
    if (stored) {
      EXPECT_EQ(*stored, *c.stored);
    }
  }
}

}  // namespace
}  // namespace stelvaro
