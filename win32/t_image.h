#pragma once
// The banner picture: a window of our own class that decodes the picture at
// its first paint, then draws it unscaled from its top-left corner, the rest
// in the window's background. A click is a press and a release of the left
// button over its whole rectangle; a double click counts once.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "win32/banner_bitmap.h"
#include "win32/child_window.h"
#include "win32/window_owner.h"

namespace stelvaro {

inline constexpr wchar_t kImageClass[] = L"TImage";

class TImage {
 public:
  static void RegisterWindowClass(HINSTANCE instance);

  // `jpeg`, the picture's file (empty when it is missing), must outlive it;
  // `click` runs through `runHandler` like every message it answers.
  TImage(HINSTANCE instance, ChildWindow child, std::span<const std::uint8_t> jpeg, HandlerRunner runHandler,
         std::function<void()> click);
  ~TImage();
  TImage(const TImage&) = delete;
  TImage& operator=(const TImage&) = delete;

  HWND Handle() const { return window_; }

 private:
  friend LRESULT CALLBACK OwnedWindowProc<TImage>(HWND, UINT, WPARAM, LPARAM);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Forget() { window_ = nullptr; }
  void Paint(HDC dc);
  // The decoded picture; null when it cannot be decoded.
  const BannerBitmap* Picture();

  std::span<const std::uint8_t> jpeg_;
  int displayBitsPerPixel_;
  HandlerRunner runHandler_;
  std::function<void()> click_;
  HWND window_ = nullptr;
  bool decoded_ = false;  // tried: once only
  std::optional<BannerBitmap> picture_;
  bool pressed_ = false;
};

}  // namespace stelvaro
