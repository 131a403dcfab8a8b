#pragma once
// 80-bit extended arithmetic on the x87 unit, and the one way a result leaves
// it: stored as a double, with overflow reported instead of turning infinite.

#include <cmath>
#include <cstdint>
#include <limits>

#include "errors.h"

namespace stelvaro {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::radix == 2,
              "Stelvaro computes with the x87 80-bit extended format (64-bit significand); "
              "this target's long double is something else, and the results would differ");

// Makes the x87 unit compute with a 64-bit significand, round to nearest even
// and mask its exceptions for as long as the scope lives, then gives the caller
// back exactly the environment it had. Overflow is detected by looking at the
// results, so masked exceptions are what we want inside.
class ExtendedPrecisionScope {
 public:
  ExtendedPrecisionScope() noexcept {
    asm volatile("fnstcw %0" : "=m"(callerControl_)::"memory");
    if ((callerControl_ & kRelevantBits) != kWanted) {
      asm volatile("fnstsw %0" : "=m"(callerStatus_)::"memory");
      const std::uint16_t wanted = static_cast<std::uint16_t>((callerControl_ & ~kRelevantBits) | kWanted);
      asm volatile("fldcw %0" ::"m"(wanted) : "memory");
      restore_ = true;
    }
  }
  ~ExtendedPrecisionScope() {
    if (!restore_) return;
    // Put back the caller's control word and exception flags in one go, and
    // keep the current stack top and tag word: values still live in x87
    // registers must stay valid, and a flag raised here under our masks must
    // not trap under the caller's.
    X87Environment environment;
    asm volatile("fnstenv %0" : "=m"(environment)::"memory");
    environment.control = callerControl_;
    environment.status = static_cast<std::uint16_t>((environment.status & ~kFlagBits) | (callerStatus_ & kFlagBits));
    asm volatile("fldenv %0" ::"m"(environment) : "memory");
  }
  ExtendedPrecisionScope(const ExtendedPrecisionScope&) = delete;
  ExtendedPrecisionScope& operator=(const ExtendedPrecisionScope&) = delete;

 private:
  // Exception masks (bits 0-5), precision control (8-9), rounding control (10-11).
  static constexpr std::uint16_t kRelevantBits = 0x0F3F;
  static constexpr std::uint16_t kWanted = 0x033F;  // all masked, 64-bit, nearest
  // Exception flags, stack fault and error summary of the status word.
  static constexpr std::uint16_t kFlagBits = 0x00FF;

  // The 28-byte protected-mode layout that fnstenv and fldenv use.
  struct X87Environment {
    std::uint16_t control, unused0;
    std::uint16_t status, unused1;
    std::uint16_t tag, unused2;
    std::uint32_t pointers[4];
  };
  static_assert(sizeof(X87Environment) == 28);

  std::uint16_t callerControl_ = 0;
  std::uint16_t callerStatus_ = 0;
  bool restore_ = false;
};

// Stores an extended value as a double, rounding to nearest even. A value
// beyond the double range is the overflow error, never an infinity.
inline double StoreDouble(long double value) {
  const double stored = static_cast<double>(value);
  if (std::isinf(stored)) throw EOverflow();
  return stored;
}

}  // namespace stelvaro
