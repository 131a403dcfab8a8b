#pragma once

#include <array>

#include "calc/form_fields.h"

namespace stelvaro {

// The eight body-proportion labels, top to bottom, which is also the order
// in which they are written.
inline constexpr std::array<ResultLabel, 8> kBodyLabels = {
    ResultLabel::label3,  ResultLabel::Label4,  ResultLabel::Label14, ResultLabel::Label15,
    ResultLabel::Label16, ResultLabel::Label17, ResultLabel::Label18, ResultLabel::Label19};

// Reads the wrist girth from Edit2 and writes the eight girth lines. Nothing is
// written unless every value was computed: EConvertError or EOverflow leave
// all eight captions as they were.
void ShowBodyProportions(FormFields& form, char separator);
// The same with the process-wide separator in force.
void ShowBodyProportions(FormFields& form);

}  // namespace stelvaro
