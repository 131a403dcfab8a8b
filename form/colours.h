#pragma once
// The window's colours: the design names each by a system colour, so that it
// follows the user's scheme, except the option panels' fixed silver. Under a
// dark or high-contrast scheme either can put light text on a light ground:
// text and option marks then take colours that stay readable, as the
// guidelines for accessible web content measure it (text 4.5 : 1, marks that
// carry meaning 3 : 1).

#include <cstdint>
#include <variant>

#include "form/form_layout.h"

namespace stelvaro {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
inline constexpr Rgb kSilver{0xC0, 0xC0, 0xC0};  // fixed, whatever the scheme

// The system colours the window uses, as the user's scheme gives them.
struct SchemeColours {
  Rgb btnFace;                  // the window and the buttons
  Rgb infoBk;                   // the result panels (the tooltip colour)
  Rgb windowText;               // captions
  Rgb window;                   // the inside of edit fields and option marks
  Rgb btnHighlight, btnShadow;  // bevels
};

// The scheme's colours by what they colour, for a front end that names them
// in its own terms (CSS system colours, say).
enum class SchemeColour { BtnFace, InfoBk, WindowText, Window, BtnHighlight, BtnShadow };

// Where a design colour comes from: a colour of the scheme, or a fixed one.
using ColourSource = std::variant<SchemeColour, Rgb>;

// A panel's face as the design names it: a scheme's colour; silver stays
// silver; the window's colour when it has none of its own.
ColourSource PanelColourSource(Colour colour);
Rgb ColourOf(SchemeColour colour, const SchemeColours& scheme);
// A panel's face under the scheme.
Rgb PanelColour(Colour colour, const SchemeColours& scheme);

inline constexpr double kMinimumTextContrast = 4.5;
inline constexpr double kMinimumMarkContrast = 3.0;

// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double ContrastRatio(Rgb a, Rgb b);

// `schemeText` where it contrasts with `background` by at least the minimum;
// otherwise black, or white on a ground too dark even for black.
Rgb ReadableTextColour(Rgb schemeText, Rgb background);

// An option's mark: a dot in a disc. The scheme draws the disc in its field
// colour and the dot in its text colour; on the fixed silver panels a dark
// scheme's pale dot in a dark disc reads as the unchecked mark.
struct OptionMarkColours {
  Rgb dot, disc;
  friend constexpr bool operator==(const OptionMarkColours&, const OptionMarkColours&) = default;
};

// The scheme's dot and disc where the dot is readable on `panel` and stands
// out from the disc; otherwise black or white for the dot, by the caption's
// rule, in a disc of the other.
OptionMarkColours ReadableOptionMark(Rgb schemeDot, Rgb schemeDisc, Rgb panel);

}  // namespace stelvaro
