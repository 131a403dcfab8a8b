#pragma once
// A WM_PAINT answered whole: BeginPaint on construction, EndPaint however the
// painting ends, so that a failed paint neither keeps the display context nor
// leaves the system waiting for the end of it.

#include <windows.h>

namespace stelvaro {

class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

}  // namespace stelvaro
