#pragma once

#include <array>
#include <optional>

#include "calc/calculated.h"
#include "calc/calculation_fields.h"
#include "numeric/extended.h"

namespace stelvaro {

// The eight body-proportion results, top to bottom, which is also the order
// in which they are written.
inline constexpr std::array<Result, 8> kBodyResults = {Result::Wrist, Result::Chest, Result::Biceps, Result::Waist,
                                                       Result::Thigh, Result::Hips,  Result::Neck,   Result::Forearm};

// The eight girths for a wrist (none when its text was no number), in the
// order of kBodyResults: the wrist as stored, the chest, then the shares of
// the chest. All eight or none: the wrist beyond the double range, or the
// chest (a wrist above about 2.77e307), is an overflow from the wrist; each
// share is smaller than the chest, so once the chest is stored none can
// overflow.
Calculated<8> BodyProportions(std::optional<Extended> wrist);

}  // namespace stelvaro
