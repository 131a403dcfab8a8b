/*
 * Fits a label's window to its caption and paints that caption when the parent receives
 * WM_DRAWITEM. Both functions take the font from the control and share one set of format flags, so
 * measuring and drawing agree. SizeLabel has to run after the font is set and again after each
 * caption change, because DrawLabel does not resize anything.
 */
#include "win32/t_label.h"

#include <string>

#include "form/label_size.h"
#include "win32/scheme_colours.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace stelvaro {
namespace {

// One line, tabs expanded, an ampersand marking an access letter: how a
// label measures and draws its caption.
constexpr UINT kLabelTextFormat = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_EXPANDTABS;

HGDIOBJ FontOf(HWND control) { return reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)); }

}  // namespace

void SizeLabel(HWND label) {
  const std::wstring measured = Widen(MeasuredCaption(Narrow(WindowText(label))));
  HDC dc = GetDC(label);
  HGDIOBJ previous = SelectObject(dc, FontOf(label));
  RECT extent{};
  // DT_CALCRECT draws nothing; it grows the empty rectangle to the size of the text.
  DrawTextW(dc, measured.c_str(), static_cast<int>(measured.size()), &extent, DT_CALCRECT | kLabelTextFormat);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  const Size size = LabelSize(extent.right - extent.left, extent.bottom - extent.top);
  SetWindowPos(label, nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DrawLabel(const DRAWITEMSTRUCT& item, Rgb background) {
  if (item.CtlType != ODT_STATIC) return;
  SetBkColor(item.hDC, ColorRefOf(background));
  // With no characters and ETO_OPAQUE, this just fills the rectangle with the background colour
  // set above.
  ExtTextOutW(item.hDC, 0, 0, ETO_OPAQUE, &item.rcItem, nullptr, 0, nullptr);
  const std::wstring caption = WindowText(item.hwndItem);
  HGDIOBJ previous = SelectObject(item.hDC, FontOf(item.hwndItem));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, ColorRefOf(ReadableTextColour(CurrentScheme().windowText, background)));
  RECT area = item.rcItem;
  DrawTextW(item.hDC, caption.c_str(), static_cast<int>(caption.size()), &area, kLabelTextFormat);
  SelectObject(item.hDC, previous);
}

}  // namespace stelvaro
