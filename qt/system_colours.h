#pragma once
// The window's colours by the names it was designed with, mapped onto the
// toolkit's palette roles so that they follow the user's colour scheme, and
// converted to and from the window's own colour values.

#include <QColor>
#include <QPalette>

#include "form/colours.h"

namespace stelvaro {

enum class SystemColour { BtnFace, InfoBk, Silver, WindowText, Window, BtnHighlight, BtnShadow };

inline QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

inline Rgb ToRgb(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

inline QColor ColourOf(SystemColour colour, const QPalette& palette) {
  switch (colour) {
    case SystemColour::BtnFace: return palette.color(QPalette::Button);
    case SystemColour::InfoBk: return palette.color(QPalette::ToolTipBase);
    case SystemColour::Silver: return ToQColor(kSilver);
    case SystemColour::WindowText: return palette.color(QPalette::WindowText);
    case SystemColour::Window: return palette.color(QPalette::Base);
    case SystemColour::BtnHighlight: return palette.color(QPalette::Light);
    case SystemColour::BtnShadow: return palette.color(QPalette::Dark);
  }
  return {};
}

// The scheme as the window's rules take it.
inline SchemeColours SchemeOf(const QPalette& palette) {
  const auto rgb = [&](SystemColour colour) { return ToRgb(ColourOf(colour, palette)); };
  return {rgb(SystemColour::BtnFace), rgb(SystemColour::InfoBk),       rgb(SystemColour::WindowText),
          rgb(SystemColour::Window),  rgb(SystemColour::BtnHighlight), rgb(SystemColour::BtnShadow)};
}

// A caption's colour on `background`: the scheme's text colour where readable.
inline QColor ReadableText(const QColor& schemeText, const QColor& background) {
  return ToQColor(ReadableTextColour(ToRgb(schemeText), ToRgb(background)));
}

}  // namespace stelvaro
