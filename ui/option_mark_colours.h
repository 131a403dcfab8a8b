#pragma once
// An option's mark that shows which option is chosen whatever the colour
// scheme. The style draws the disc in the scheme's field colour and the dot
// in its text colour; on the fixed silver panels a dark scheme's pale dot in
// a dark disc reads as the unchecked mark. The mark then takes the colours it
// has on a light scheme: a dot readable on the panel (as the caption is) in a
// disc at the other end of the scale.

#include <QColor>

namespace stelvaro {

// What the guidelines for accessible web content ask of marks that carry
// meaning (non-text contrast, 3 : 1).
inline constexpr double kMinimumMarkContrast = 3.0;

struct OptionMarkColours {
  QColor dot;
  QColor disc;
};

// The scheme's dot and disc where the dot is readable on `panel` and stands
// out from the disc; otherwise black or white for the dot, by the caption's
// rule, in a disc of the other.
OptionMarkColours ReadableOptionMark(const QColor& schemeDot, const QColor& schemeDisc, const QColor& panel);

}  // namespace stelvaro
