#pragma once
// The page's keyboard convention: a browser's radio groups (Tab reaches a
// group at its checked option, or its first while none is; an arrow checks
// the option it reaches), the banner a link that Tab reaches and Enter
// follows, and a menu of the page's own, opened by Alt with a letter and, on
// Apple's systems, by Ctrl+Option with it as their browsers' access keys are.

#include "form/keyboard_convention.h"

namespace stelvaro {

constexpr KeyboardConvention PageKeys(bool applePlatform) {
  return {.arrowOptions = ArrowOptionRule::OnArrival,
          .optionTabStops = OptionTabRule::FirstWhenNoneChecked,
          .charactersApart = false,
          .nativeMenu = false,
          .menuOnCtrlAlt = applePlatform,
          .bannerTakesFocus = true};
}

}  // namespace stelvaro
