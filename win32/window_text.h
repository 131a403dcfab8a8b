#pragma once

#include <windows.h>

#include <string>

namespace stelvaro {

// A window's text (a control's caption, an edit field's contents) whole.
std::wstring WindowText(HWND window);

}  // namespace stelvaro
