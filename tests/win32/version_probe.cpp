// Reads a file's version resource back as Windows' own file properties do
// (version.dll), one "Name=Value" line each in UTF-8: "Version" for the
// fixed file version (four numbers), then the strings of the first language
// the resource lists.
//   version_probe FILE
// Exit status 1 when the file has no version resource.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "win32/wide_text.h"

namespace {

constexpr const wchar_t* kNames[] = {L"CompanyName",    L"FileDescription",  L"FileVersion", L"InternalName",
                                     L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: version_probe FILE\n", stderr);
    return 2;
  }
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(argv[1], &ignored);
  std::vector<char> block(size);
  if (size == 0 || !GetFileVersionInfoW(argv[1], 0, size, block.data())) {
    std::fputs("no version resource\n", stderr);
    return 1;
  }
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(block.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    std::printf("Version=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
                HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS));
  }
  if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) return 1;
  const auto* translation = static_cast<const WORD*>(value);
  wchar_t table[32];
  std::swprintf(table, 32, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  for (const wchar_t* name : kNames) {
    if (!VerQueryValueW(block.data(), (std::wstring(table) + name).c_str(), &value, &length) || length == 0) continue;
    const std::wstring text(static_cast<const wchar_t*>(value), length - 1);  // without the terminator
    std::printf("%s=%s\n", stelvaro::Narrow(name).c_str(), stelvaro::Narrow(text).c_str());
  }
  return 0;
}
