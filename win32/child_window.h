#pragma once
// What every control of the window is created with: its class and styles,
// its text, its place under its parent and its identifier.

#include <windows.h>

#include <string>

namespace stelvaro {

struct ChildWindow {
  const wchar_t* windowClass = nullptr;
  DWORD style = 0, extendedStyle = 0;
  std::wstring text;
  RECT place{};
  HWND parent = nullptr;
  int id = 0;
};

// Creates it, `owner` handed over as the creation parameter; throws when
// Windows refuses.
HWND CreateChildWindow(HINSTANCE instance, const ChildWindow& child, void* owner);

}  // namespace stelvaro
