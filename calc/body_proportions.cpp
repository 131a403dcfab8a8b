#include "calc/body_proportions.h"

#include "numeric/store_double.h"

namespace stelvaro {
namespace {

// After the wrist and the chest, in the order of kBodyResults: the girths
// that are a whole-number percentage of the chest.
constexpr std::array<int, 6> kPercentOfChest = {36, 70, 53, 85, 37, 29};

constexpr Extended kChestPerWrist = Extended::FromUnsigned(13) / Extended::FromUnsigned(2);  // 6.5, exact
constexpr Extended kHundred = Extended::FromUnsigned(100);

}  // namespace

Calculated<8> BodyProportions(std::optional<Extended> wrist) {
  using enum CalculationError::Kind;
  Calculated<8> girths;
  if (!wrist) return girths.StopAt(NotANumber, {Input::Wrist});
  // Every girth comes from the wrist alone, each stored as a double before
  // the next is computed from it.
  const std::optional<double> storedWrist = StoreDouble(*wrist);
  if (!storedWrist) return girths.StopAt(Overflow, {Input::Wrist});
  const std::optional<double> chest = StoreDouble(Extended::FromDouble(*storedWrist) * kChestPerWrist);
  if (!chest) return girths.StopAt(Overflow, {Input::Wrist});
  girths.values[0] = *storedWrist;
  girths.values[1] = *chest;
  for (std::size_t i = 0; i < kPercentOfChest.size(); ++i) {
    // Multiply by the whole percentage first, then divide by 100, both in
    // extended precision: 0.36 as a fraction would round differently and
    // change the fourth digit of some girths. Below the chest: never beyond
    // the double range.
    const Extended share = Extended::FromDouble(*chest) * Extended::FromInteger(kPercentOfChest[i]);
    girths.values[i + 2] = StoreDouble(share / kHundred).value();
  }
  girths.count = girths.values.size();
  return girths;
}

}  // namespace stelvaro
