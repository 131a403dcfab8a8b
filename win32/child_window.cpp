/*
 * Creates a control from its description and turns a null handle into an exception naming its text
 * and class.
 */
#include "win32/child_window.h"

#include "calc/errors.h"
#include "win32/wide_text.h"

namespace stelvaro {

HWND CreateChildWindow(HINSTANCE instance, const ChildWindow& child, void* owner) {
  // Windows takes a size, not edges: left 10 and right 85 give width 75.
  HWND window =
      CreateWindowExW(child.extendedStyle, child.windowClass, child.text.c_str(), child.style, child.place.left,
                      child.place.top, child.place.right - child.place.left, child.place.bottom - child.place.top,
                      child.parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), instance, owner);
  if (window == nullptr)
    throw Exception("cannot create the control " + Narrow(child.text) + " of class " + Narrow(child.windowClass));
  return window;
}

}  // namespace stelvaro
