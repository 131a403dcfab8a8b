#pragma once
// What Windows itself says of a failure, found out by the test on its own:
// the error code of the same failure provoked here, and FormatMessageW's text
// for it, never the program's code or a text copied from one system.

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace stelvaro::testing {

// FormatMessageW's text for `code` in UTF-8, without the line break it ends in.
inline std::string WindowsMessage(DWORD code) {
  wchar_t wide[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, wide,
                                sizeof wide / sizeof wide[0], nullptr);
  if (length == 0) throw std::runtime_error("no system text for error " + std::to_string(code));
  while (length > 0 && (wide[length - 1] == L'\r' || wide[length - 1] == L'\n' || wide[length - 1] == L' ')) --length;
  char text[4096];
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), text, sizeof text, nullptr, nullptr);
  return std::string(text, static_cast<std::size_t>(size));
}

// The error code of opening `path` for reading, which must fail.
inline DWORD OpenFailure(const std::filesystem::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(file);
  throw std::runtime_error(path.string() + " opens: it cannot show an open failure");
}

}  // namespace stelvaro::testing
