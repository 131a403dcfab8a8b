/*
 * Converts to UTF-16, lowers the case in place and converts back; empty text skips the Windows
 * call.
 */
#include "win32/locale_lower_case.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace stelvaro {

std::string LocaleLowerCase(std::string_view text) {
  std::wstring wide = Widen(text);
  if (!wide.empty()) CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
  return Narrow(wide);
}

}  // namespace stelvaro
