#pragma once
// The window's colours by the names it was designed with, mapped onto the
// toolkit's palette roles so that they follow the user's colour scheme.

#include <QColor>
#include <QPalette>

namespace stelvaro {

enum class SystemColour { BtnFace, InfoBk, Silver, WindowText, Window, BtnHighlight, BtnShadow };

inline QColor ColourOf(SystemColour colour, const QPalette& palette) {
  switch (colour) {
    case SystemColour::BtnFace: return palette.color(QPalette::Button);
    case SystemColour::InfoBk: return palette.color(QPalette::ToolTipBase);
    case SystemColour::Silver: return QColor(0xC0, 0xC0, 0xC0);  // fixed, whatever the scheme
    case SystemColour::WindowText: return palette.color(QPalette::WindowText);
    case SystemColour::Window: return palette.color(QPalette::Base);
    case SystemColour::BtnHighlight: return palette.color(QPalette::Light);
    case SystemColour::BtnShadow: return palette.color(QPalette::Dark);
  }
  return {};
}

}  // namespace stelvaro
