#include "calc/body_proportions.h"

#include <string>
#include <string_view>

#include "calc/input_number.h"
#include "calc/number_to_text.h"
#include "calc/store_double.h"

namespace stelvaro {
namespace {

struct BodyLine {
  std::string_view prefix;
  int percentOfChest;  // 0 for the lines that are not a share of the chest
};

// In the order of kBodyResults: wrist, chest, then the girths that are a
// whole-number percentage of the chest.
constexpr std::array<BodyLine, 8> kBodyLines = {{
    {"При запястьи ", 0},
    {"обхват груди составит около ", 0},
    {"обхват бицепса составит около ", 36},
    {"обхват талии составит около ", 70},
    {"обхват бедра составит около ", 53},
    {"обхват бедер составит около ", 85},
    {"обхват шеи составит около ", 37},
    {"обхват предплечья составит около ", 29},
}};

constexpr std::string_view kCentimetres = " см.";
constexpr Extended kChestPerWrist = Extended::FromUnsigned(13) / Extended::FromUnsigned(2);  // 6.5, exact
constexpr Extended kHundred = Extended::FromUnsigned(100);

}  // namespace

void ShowBodyProportions(CalculationFields& fields, char separator) {
  std::array<double, 8> values{};
  // Every girth comes from the wrist alone.
  values[0] = StoreDouble(InputNumber(fields, Input::Wrist, separator), {Input::Wrist});
  values[1] = StoreDouble(Extended::FromDouble(values[0]) * kChestPerWrist, {Input::Wrist});
  for (std::size_t i = 2; i < values.size(); ++i) {
    // Multiply by the whole percentage first, then divide by 100, both in
    // extended precision: 0.36 as a fraction would round differently and
    // change the fourth digit of some girths.
    const Extended share = Extended::FromDouble(values[1]) * Extended::FromInteger(kBodyLines[i].percentOfChest);
    values[i] = StoreDouble(share / kHundred, {Input::Wrist});
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    fields.WriteResult(kBodyResults[i],
                       ResultLine{kBodyLines[i].prefix, NumberToText(values[i], separator), kCentimetres});
  }
}

}  // namespace stelvaro
