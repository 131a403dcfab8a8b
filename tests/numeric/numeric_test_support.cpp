/*
 * Prints an extended value's fields as zero-padded hex, so text equality means bit equality.
 */
#include "tests/numeric/numeric_test_support.h"

#include <cstdio>

namespace stelvaro::testing {

std::string Bits(Extended value) {
  char text[48];
  // The sign becomes bit 15, so -1 starts with bfff.
  std::snprintf(text, sizeof text, "%04x:%016llx", (value.Negative() ? 0x8000U : 0U) | value.BiasedExponent(),
                static_cast<unsigned long long>(value.Significand()));
  return text;
}

}  // namespace stelvaro::testing
