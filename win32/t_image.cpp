/*
 * Shows the banner in a child window that answers clicks like a button. WM_PAINT and
 * WM_PRINTCLIENT both lead to Paint, which gets the bitmap from Picture and fills the area it
 * leaves uncovered. The mouse messages share pressed_, which ties a release to its press. When the
 * picture cannot be decoded, the window shows plain background and still takes clicks.
 */
#include "win32/t_image.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "calc/errors.h"
#include "win32/diagnostics.h"
#include "win32/paint_scope.h"

namespace stelvaro {
namespace {

int DisplayBitsPerPixel() {
  HDC screen = GetDC(nullptr);
  const int bits = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
  ReleaseDC(nullptr, screen);
  return bits;
}

// A damaged install must not take the calculator down, nor bring a box up at
// every paint: the picture's place shows the background, and the reason is
// written once in the process's life.
void ReportUnshownBanner(std::string_view reason) {
  static std::atomic<bool> reported{false};
  // The exchange returns the old value, so just the first caller writes, even if threads race.
  if (!reported.exchange(true)) WriteDiagnostic("the banner picture cannot be shown: " + std::string(reason));
}

}  // namespace

void TImage::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW image{};
  image.cbSize = sizeof image;
  image.style = CS_DBLCLKS;  // a double click's second press must not count as a click
  image.lpfnWndProc = OwnedWindowProc<TImage>;
  image.hInstance = instance;
  image.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32649));  // IDC_HAND
  image.lpszClassName = kImageClass;
  if (RegisterClassExW(&image) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("cannot register the picture's window class");
}

TImage::TImage(HINSTANCE instance, ChildWindow child, std::span<const std::uint8_t> jpeg, HandlerRunner runHandler,
               std::function<void()> click)
    : jpeg_(jpeg),
      displayBitsPerPixel_(DisplayBitsPerPixel()),
      runHandler_(std::move(runHandler)),
      click_(std::move(click)) {
  child.windowClass = kImageClass;
  window_ = CreateChildWindow(instance, child, this);
}

TImage::~TImage() {
  if (window_ != nullptr) DestroyWindow(window_);
}

const BannerBitmap* TImage::Picture() {
  // Set before the attempt, so a failed decode is not repeated at the next paint.
  if (!std::exchange(decoded_, true)) {
    try {
      if (jpeg_.empty()) throw Exception("it is missing from the program's resources");
      picture_.emplace(jpeg_, displayBitsPerPixel_);
    } catch (const std::exception& error) {
      ReportUnshownBanner(error.what());
    }
  }
  return picture_ ? &*picture_ : nullptr;
}

void TImage::Paint(HDC dc) {
  RECT client{};
  GetClientRect(window_, &client);
  SIZE size{};
  if (const BannerBitmap* picture = Picture()) {
    picture->Paint(dc);
    size = picture->Size();
  }
  // A 300 by 80 picture in a 400 by 100 window leaves x 300 to 400 at full height and, under the
  // picture, y 80 to 100. Without a picture the size is 0 by 0: the right strip covers everything
  // and the lower one is empty.
  const RECT right{size.cx, 0, client.right, client.bottom};
  const RECT below{0, size.cy, std::min<LONG>(size.cx, client.right), client.bottom};
  for (const RECT& strip : {right, below})
    if (strip.right > strip.left && strip.bottom > strip.top) FillRect(dc, &strip, GetSysColorBrush(COLOR_BTNFACE));
}

LRESULT TImage::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Reports the erasing as done, since Paint covers the client area itself; erasing first would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PaintScope paint(window);
      Paint(paint.Dc());
      return 0;
    }
    case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      pressed_ = message == WM_LBUTTONDOWN;
      SetCapture(window);
      return 0;
    case WM_LBUTTONUP: {
      RECT client{};
      GetClientRect(window, &client);
      // Under capture the pointer can be left of or above the window; the casts keep the sign, so
      // 0xFFFB is -5 and not 65531.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // Read before ReleaseCapture, whose WM_CAPTURECHANGED clears pressed_.
      const bool click = std::exchange(pressed_, false) && PtInRect(&client, at);
      if (GetCapture() == window) ReleaseCapture();
      if (click) click_();
      return 0;
    }
    case WM_CAPTURECHANGED: pressed_ = false; return 0;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace stelvaro
