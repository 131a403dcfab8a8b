#pragma once
// A panel: a window of our own class that paints its bevels and its colour,
// gives its labels and options their colours, draws its labels and hands its
// children's commands on to its parent.

#include <windows.h>

#include "form/colours.h"
#include "win32/child_window.h"
#include "win32/gdi_handle.h"
#include "win32/window_owner.h"

namespace stelvaro {

inline constexpr wchar_t kPanelClass[] = L"TPanel";

class TPanel {
 public:
  static void RegisterWindowClass(HINSTANCE instance);

  // `child` without its class: the panel's own.
  TPanel(HINSTANCE instance, ChildWindow child, Colour colour, HandlerRunner runHandler);
  ~TPanel();
  TPanel(const TPanel&) = delete;
  TPanel& operator=(const TPanel&) = delete;

  HWND Handle() const { return window_; }
  // Its face under the scheme as it is now.
  Rgb Face() const;

 private:
  friend LRESULT CALLBACK OwnedWindowProc<TPanel>(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Forget() { window_ = nullptr; }
  void Paint(HDC dc);
  // A brush of the face's colour, made anew when the scheme has changed it.
  HBRUSH FaceBrush();

  Colour colour_;
  HandlerRunner runHandler_;
  HWND window_ = nullptr;
  GdiHandle<HBRUSH> brush_;
  COLORREF brushColour_ = CLR_INVALID;
};

}  // namespace stelvaro
