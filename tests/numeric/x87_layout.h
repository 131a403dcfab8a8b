#pragma once
// The extended type's fields as the x87 unit's 80-bit long double and back,
// for the tests and fuzz targets that use the unit as their reference.
// x86-64 only, where long double is that format.

#include <cstdint>
#include <cstring>
#include <limits>

#include "numeric/extended.h"

namespace stelvaro::testing {

static_assert(std::numeric_limits<long double>::digits == 64, "the reference must be the x87 format");

inline long double ToX87(Extended x) {
  long double value = 0;
  const auto signAndExponent = static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent());
  const std::uint64_t significand = x.Significand();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
  return value;
}

inline Extended FromX87(long double value) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  return Extended::FromBits((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, significand);
}

// The ten bytes the unit stores, compared; the padding after them is not.
inline bool SameX87Bits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

}  // namespace stelvaro::testing
