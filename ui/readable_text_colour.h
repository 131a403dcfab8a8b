#pragma once
// Text that stays readable whatever the colour scheme. The silver option
// panels keep their fixed grey, and the result panels take the scheme's
// tooltip colour while their text takes its window text colour: under a dark
// scheme either pairing can put light text on a light ground. Text keeps the
// scheme's colour where that stands out enough, as the guidelines for
// accessible web content measure it (a contrast of 4.5 : 1, level AA).

#include <QColor>

namespace stelvaro {

inline constexpr double kMinimumTextContrast = 4.5;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// `schemeText` where it contrasts with `background` by at least the minimum;
// otherwise black, or white on a ground too dark even for black.
QColor ReadableTextColour(const QColor& schemeText, const QColor& background);

}  // namespace stelvaro
