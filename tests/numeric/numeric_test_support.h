#pragma once
// What the number engine's tests share.

#include <string>

#include "numeric/extended.h"

namespace stelvaro::testing {

// The exact bits of an extended value, for comparisons that must not round.
std::string Bits(Extended value);

}  // namespace stelvaro::testing
