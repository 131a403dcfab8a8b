#pragma once
// The object behind each of our windows, and how its messages reach it.

#include <windows.h>

#include "form/handler_runner.h"

namespace stelvaro {

// The object handed to CreateWindowEx as its last argument, kept in the
// window's user data from the first message on; null before that, and again
// once the window is gone (its last message clears it).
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

// The window procedure of a class of ours: each message to its owner's
// `OnMessage`, guarded by the owner's `runHandler_`; the owner forgets its
// window at the window's last message.
template <typename Owner>
LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Owner* owner = OwnerOf<Owner>(window, message, lParam);
  if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    owner->Forget();
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return AnswerGuarded(
      owner->runHandler_, [&] { return owner->OnMessage(window, message, wParam, lParam); }, window, message, wParam,
      lParam);
}

}  // namespace stelvaro
