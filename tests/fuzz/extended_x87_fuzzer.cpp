// libFuzzer target: the same operands to the extended type and to the x87
// unit's long double, compared bit for bit. x86-64 only.
//
// Input: one byte choosing the operation, then two 10-byte operands in the
// 80-bit layout (significand, then sign and exponent). Encodings the 80-bit
// format does not produce (unnormals, pseudo-denormals) are made proper first.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numeric/extended.h"
#include "tests/numeric/x87_layout.h"

namespace {

using stelvaro::Extended;
using stelvaro::testing::SameX87Bits;
using stelvaro::testing::ToX87;

Extended Operand(const std::uint8_t* bytes) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  const auto exponent = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
  if (exponent == 0) {
    significand &= ~(1ULL << 63);  // a denormal has no leading bit
  } else {
    significand |= 1ULL << 63;  // every other value has it
  }
  return Extended::FromBits((signAndExponent & 0x8000) != 0, exponent, significand);
}

void ExpectSame(Extended ours, long double x87, const char* operation) {
  if (!SameX87Bits(ToX87(ours), x87)) {
    std::fprintf(stderr, "extended_x87_fuzzer: %s differs from the x87 unit\n", operation);
    std::abort();
  }
}

void ExpectSameDouble(double ours, double x87) {
  if (std::memcmp(&ours, &x87, sizeof ours) != 0) {
    std::fprintf(stderr, "extended_x87_fuzzer: conversion to double differs from the x87 unit\n");
    std::abort();
  }
}

// Out of line, so that nothing is folded at compile time.
[[gnu::noinline]] long double X87(unsigned operation, long double a, long double b) {
  switch (operation) {
    case 0: return a + b;
    case 1: return a - b;
    case 2: return a * b;
    default: return a / b;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return 0;
  const unsigned operation = data[0] % 8;
  const Extended a = Operand(data + 1);
  const Extended b = Operand(data + 11);
  const long double x = ToX87(a);
  const long double y = ToX87(b);
  switch (operation) {
    case 0: ExpectSame(a + b, X87(0, x, y), "+"); break;
    case 1: ExpectSame(a - b, X87(1, x, y), "-"); break;
    case 2: ExpectSame(a * b, X87(2, x, y), "*"); break;
    case 3: ExpectSame(a / b, X87(3, x, y), "/"); break;
    case 4:
      if ((a < b) != (x < y) || (a == b) != (x == y) || (a > b) != (x > y)) {
        std::fprintf(stderr, "extended_x87_fuzzer: comparison differs from the x87 unit\n");
        std::abort();
      }
      break;
    case 5: ExpectSame(a.RoundToInteger(), std::rintl(x), "round to integer"); break;
    case 6: ExpectSameDouble(a.ToDouble(), static_cast<double>(x)); break;
    default: {
      double d;
      std::memcpy(&d, data + 1, sizeof d);
      ExpectSame(Extended::FromDouble(d), static_cast<long double>(d), "conversion from double");
      std::int64_t i;
      std::memcpy(&i, data + 11, sizeof i);
      ExpectSame(Extended::FromInteger(i), static_cast<long double>(i), "conversion from an integer");
      break;
    }
  }
  return 0;
}
