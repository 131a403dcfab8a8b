#pragma once
// The window's colours by the names it was designed with, mapped onto the
// toolkit's palette roles so that they follow the user's colour scheme, and
// converted to and from the window's own colour values.

#include <QColor>
#include <QPalette>

#include "form/colours.h"

namespace stelvaro {

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

inline Rgb ToRgb(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

inline QColor ColourOf(SchemeColour colour, const QPalette& palette) {
  switch (colour) {
    case SchemeColour::BtnFace: return palette.color(QPalette::Button);
    case SchemeColour::InfoBk: return palette.color(QPalette::ToolTipBase);
    case SchemeColour::WindowText: return palette.color(QPalette::WindowText);
    case SchemeColour::Window: return palette.color(QPalette::Base);
    case SchemeColour::BtnHighlight: return palette.color(QPalette::Light);
    case SchemeColour::BtnShadow: return palette.color(QPalette::Dark);
  }
  return {};
}

// The scheme as the window's rules take it.
inline SchemeColours SchemeOf(const QPalette& palette) {
  const auto rgb = [&](SchemeColour colour) { return ToRgb(ColourOf(colour, palette)); };
  return {rgb(SchemeColour::BtnFace), rgb(SchemeColour::InfoBk),       rgb(SchemeColour::WindowText),
          rgb(SchemeColour::Window),  rgb(SchemeColour::BtnHighlight), rgb(SchemeColour::BtnShadow)};
}

// A caption's colour on `background`: the scheme's text colour where readable.
inline QColor ReadableText(const QColor& schemeText, const QColor& background) {
  return ToQColor(ReadableTextColour(ToRgb(schemeText), ToRgb(background)));
}

}  // namespace stelvaro
