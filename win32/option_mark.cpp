#include "win32/option_mark.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "form/colours.h"
#include "win32/gdi_handle.h"
#include "win32/scheme_colours.h"

namespace stelvaro {
namespace {

// The classic mark: 13 pixels at 96 per inch, one more than 12 scaled.
constexpr int kMarkPixelsAt96 = 12;

// The messages after which the system may have drawn the option, at once
// and not through WM_PAINT: a change of check, push, focus or enabled state
// (a mouse move only while the option holds the mouse, when it may push or
// release it).
constexpr std::array<UINT, 13> kDirectPaints = {
    BM_SETCHECK,      BM_SETSTATE, WM_SETFOCUS, WM_KILLFOCUS,      WM_ENABLE,  WM_LBUTTONDOWN,  WM_LBUTTONUP,
    WM_LBUTTONDBLCLK, WM_KEYDOWN,  WM_KEYUP,    WM_CAPTURECHANGED, WM_SETTEXT, WM_UPDATEUISTATE};

// A memory device context, deleted with what was selected into it put back.
class MemoryDc {
 public:
  explicit MemoryDc(HDC like) : dc_(CreateCompatibleDC(like)) {}
  ~MemoryDc() {
    if (previous_ != nullptr) SelectObject(dc_, previous_);
    if (dc_ != nullptr) DeleteDC(dc_);
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  HDC Get() const { return dc_; }
  void Select(HGDIOBJ object) { previous_ = SelectObject(dc_, object); }

 private:
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// The panel's face, as the panel tells its option to draw on.
Rgb FaceOf(HWND option, HDC dc) {
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
      GetParent(option), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(option)));
  LOGBRUSH colour{};
  if (brush == nullptr || GetObjectW(brush, sizeof colour, &colour) == 0) return RgbOf(GetSysColor(COLOR_BTNFACE));
  return RgbOf(colour.lbColor);
}

// The system's own mark for the option's state, drawn apart, then its field
// and text colours swapped for the rule's inside the disc; placed over the
// system's, on the panel's face.
void DrawMark(HWND option, HDC dc) {
  const SchemeColours scheme = CurrentScheme();
  const Rgb face = FaceOf(option, dc);
  const OptionMarkColours mark = ReadableOptionMark(scheme.windowText, scheme.window, face);
  if (mark == OptionMarkColours{scheme.windowText, scheme.window}) return;

  RECT client{};
  GetClientRect(option, &client);
  const RECT box = OptionMarkBox(client, GetDeviceCaps(dc, LOGPIXELSY));
  const int size = box.right - box.left;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = -size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const GdiHandle<HBITMAP> bitmap(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  MemoryDc memory(dc);
  if (memory.Get() == nullptr || !bitmap || bits == nullptr) return;
  memory.Select(bitmap.Get());
  RECT square{0, 0, size, size};
  const GdiHandle<HBRUSH> faceBrush(CreateSolidBrush(ColorRefOf(face)));
  FillRect(memory.Get(), &square, faceBrush.Get());
  const LRESULT state = SendMessageW(option, BM_GETSTATE, 0, 0);
  UINT flags = DFCS_BUTTONRADIO;
  if (state & BST_CHECKED) flags |= DFCS_CHECKED;
  if (state & BST_PUSHED) flags |= DFCS_PUSHED;
  if (!IsWindowEnabled(option)) flags |= DFCS_INACTIVE;
  DrawFrameControl(memory.Get(), &square, DFC_BUTTON, flags);
  GdiFlush();

  // Pixels are 0x00RRGGBB; only those inside the disc change, so that a
  // face of the field's colour stays the face.
  auto* pixels = static_cast<std::uint32_t*>(bits);
  const auto pixel = [](Rgb colour) {
    return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
  };
  const double radius = size / 2.0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - radius, dy = y + 0.5 - radius;
      if (dx * dx + dy * dy >= radius * radius) continue;
      std::uint32_t& at = pixels[y * size + x];
      if ((at & 0xFFFFFF) == pixel(scheme.window)) {
        at = pixel(mark.disc);
      } else if ((at & 0xFFFFFF) == pixel(scheme.windowText)) {
        at = pixel(mark.dot);
      }
    }
  }
  // The system's mark covered whole, a column more than its size included.
  RECT cover{client.left, client.top, box.right + 1, client.bottom};
  FillRect(dc, &cover, faceBrush.Get());
  BitBlt(dc, box.left, box.top, size, size, memory.Get(), 0, 0, SRCCOPY);
}

// On the screen, where the system only draws a visible option.
void DrawMarkNow(HWND option) {
  if (!IsWindowVisible(option)) return;
  HDC dc = GetDC(option);
  if (dc == nullptr) return;
  DrawMark(option, dc);
  ReleaseDC(option, dc);
}

LRESULT CALLBACK OptionMarkProc(HWND option, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  const LRESULT result = DefSubclassProc(option, message, wParam, lParam);
  if (message == WM_PRINTCLIENT) {
    DrawMark(option, reinterpret_cast<HDC>(wParam));
  } else if (message == WM_MOUSEMOVE) {
    if (GetCapture() == option) DrawMarkNow(option);
  } else if (message == WM_PAINT ||
             std::find(kDirectPaints.begin(), kDirectPaints.end(), message) != kDirectPaints.end()) {
    DrawMarkNow(option);
  }
  return result;
}

}  // namespace

RECT OptionMarkBox(RECT client, int pixelsPerInch) {
  const int size = MulDiv(kMarkPixelsAt96, pixelsPerInch, 96) + 1;
  const int height = client.bottom - client.top;
  // The system's rounding: the spare rows split with the odd one below.
  const int top = height > size ? client.bottom - (height - size) / 2 - 1 - size : client.top;
  return {client.left, top, client.left + size, top + size};
}

void KeepOptionMarkReadable(HWND option) { SetWindowSubclass(option, OptionMarkProc, 0, 0); }

}  // namespace stelvaro
