#pragma once

#include <array>
#include <string_view>

#include "calc/form_fields.h"

namespace stelvaro {

// The eight body-proportion labels, top to bottom, which is also the order
// in which they are written.
inline constexpr std::array<std::string_view, 8> kBodyLabels = {
    "label3", "Label4", "Label14", "Label15", "Label16", "Label17", "Label18", "Label19"};

// Reads the wrist girth from Edit2 and writes the eight girth lines. Nothing is
// written unless every value was computed: EConvertError or EOverflow leave
// all eight captions as they were.
void ShowBodyProportions(FormFields& form);

}  // namespace stelvaro
