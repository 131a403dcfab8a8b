#pragma once
// Scrolling the main window: the client area shows the window's content, its
// controls inside the one-pixel border band; a scroll bar comes in each
// direction in which the client area is smaller than the content, and
// scrolling moves all the controls together.

#include <windows.h>

namespace stelvaro {

class Scrolling {
 public:
  // `lineStep`: how far an arrow of a bar scrolls.
  Scrolling(HWND window, int lineStep);

  // The content's extent, the band around it included; the bars set for it.
  void SetContentExtent(SIZE extent);
  SIZE ContentExtent() const { return extent_; }
  // Where a control stands in the window's client area when not scrolled.
  RECT UnscrolledPlaceOf(HWND control) const;

  // The bars for the client area's size now (WM_SIZE).
  void Update();
  // WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT).
  void OnScroll(int bar, WPARAM request);

 private:
  void ScrollTo(int x, int y);

  HWND window_;
  int lineStep_;
  SIZE extent_{};
  int x_ = 0, y_ = 0;
  bool updating_ = false;
};

}  // namespace stelvaro
