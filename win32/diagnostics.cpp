/*
 * Writes one prefixed line to standard error, flushed at once, then the same text to the debugger.
 */
#include "win32/diagnostics.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "win32/wide_text.h"

namespace stelvaro {

void WriteDiagnostic(std::string_view line) {
  const std::string text = "Stelvaro: " + std::string(line) + "\n";
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  OutputDebugStringW(Widen(text).c_str());
}

}  // namespace stelvaro
