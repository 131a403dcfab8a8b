#include "calc/body_proportions.h"

#include <string>
#include <string_view>

#include "calc/decimal_separator.h"
#include "calc/number_to_text.h"
#include "calc/store_double.h"
#include "calc/text_to_number.h"

namespace stelvaro {
namespace {

struct BodyLine {
  std::string_view prefix;
  int percentOfChest;  // 0 for the lines that are not a share of the chest
};

// In the order of kBodyLabels: wrist, chest, then the girths that are a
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

void ShowBodyProportions(FormFields& form) { ShowBodyProportions(form, DecimalSeparator()); }

void ShowBodyProportions(FormFields& form, char separator) {
  std::array<double, 8> values{};
  values[0] = StoreDouble(TextToNumber(form.FieldText(EditField::Edit2), separator));
  values[1] = StoreDouble(Extended::FromDouble(values[0]) * kChestPerWrist);
  for (std::size_t i = 2; i < values.size(); ++i) {
    // Multiply by the whole percentage first, then divide by 100, both in
    // extended precision: 0.36 as a fraction would round differently and
    // change the fourth digit of some girths.
    const Extended share = Extended::FromDouble(values[1]) * Extended::FromInteger(kBodyLines[i].percentOfChest);
    values[i] = StoreDouble(share / kHundred);
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    form.SetCaption(kBodyLabels[i],
                    std::string(kBodyLines[i].prefix) + NumberToText(values[i], separator) + std::string(kCentimetres));
  }
}

}  // namespace stelvaro
