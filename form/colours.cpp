/*
 * Turns design colours into concrete ones and picks text and mark colours by measured contrast.
 * PanelColour resolves through PanelColourSource and then ColourOf, while ReadableOptionMark rests
 * on ReadableTextColour and both on ContrastRatio. No function keeps state, so a changed scheme
 * takes effect only through new calls.
 */
#include "form/colours.h"

#include <algorithm>
#include <cmath>

namespace stelvaro {
namespace {

// One sRGB channel, 0 to 255, to linear light.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  // Channels up to 10 (10/255 = 0.039) take the straight segment; from 11 (0.043) the power curve
  // applies.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

ColourSource PanelColourSource(Colour colour) {
  switch (colour) {
    case Colour::InfoBk: return SchemeColour::InfoBk;
    case Colour::Silver: return kSilver;
    case Colour::BtnFace:
    case Colour::Inherited: break;
  }
  return SchemeColour::BtnFace;
}

Rgb ColourOf(SchemeColour colour, const SchemeColours& scheme) {
  switch (colour) {
    case SchemeColour::BtnFace: return scheme.btnFace;
    case SchemeColour::InfoBk: return scheme.infoBk;
    case SchemeColour::WindowText: return scheme.windowText;
    case SchemeColour::Window: return scheme.window;
    case SchemeColour::BtnHighlight: return scheme.btnHighlight;
    case SchemeColour::BtnShadow: break;
  }
  return scheme.btnShadow;
}

Rgb PanelColour(Colour colour, const SchemeColours& scheme) {
  const ColourSource source = PanelColourSource(colour);
  // get_if yields null when the variant holds a SchemeColour, so the std::get below cannot throw.
  if (const auto* fixed = std::get_if<Rgb>(&source)) return *fixed;
  return ColourOf(std::get<SchemeColour>(source), scheme);
}

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableTextColour(Rgb schemeText, Rgb background) {
  // White on silver measures about 1.8 and fails; black on silver, about 11.5, is returned
  // instead.
  if (ContrastRatio(schemeText, background) >= kMinimumTextContrast) return schemeText;
  // Black or white always reaches the minimum against one ground or the other.
  return ContrastRatio(kBlack, background) >= kMinimumTextContrast ? kBlack : kWhite;
}

OptionMarkColours ReadableOptionMark(Rgb schemeDot, Rgb schemeDisc, Rgb panel) {
  const Rgb dot = ReadableTextColour(schemeDot, panel);
  if (dot == schemeDot && ContrastRatio(dot, schemeDisc) >= kMinimumMarkContrast) return {schemeDot, schemeDisc};
  // A dot that reads on the panel but not in its disc keeps its colour; only the disc changes.
  return {dot, ContrastRatio(dot, kWhite) >= ContrastRatio(dot, kBlack) ? kWhite : kBlack};
}

}  // namespace stelvaro
