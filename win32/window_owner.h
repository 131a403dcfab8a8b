#pragma once
// The object behind each of our windows, and how its messages reach it.

#include <windows.h>

#include <functional>

namespace stelvaro {

// The object handed to CreateWindowEx as its last argument, kept in the
// window's user data from the first message on; null before that.
template <typename Owner>
Owner* OwnerOf(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams));
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// Answers a message through `guard`, which hands whatever the answer raises
// to the error reporter, so that no exception crosses the system's frames; a
// message whose answer failed gets the system's default one.
template <typename Guard, typename Answer>
LRESULT AnswerGuarded(const Guard& guard, const Answer& answer, HWND window, UINT message, WPARAM wParam,
                      LPARAM lParam) {
  LRESULT result = 0;
  bool answered = false;
  guard([&] {
    result = answer();
    answered = true;
  });
  return answered ? result : DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace stelvaro
