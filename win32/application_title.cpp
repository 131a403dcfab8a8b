#include "win32/application_title.h"

#include <windows.h>

namespace stelvaro {

std::wstring ApplicationTitle(std::wstring_view executablePath) {
  std::wstring_view name = executablePath;
  if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos) name.remove_prefix(slash + 1);
  if (const auto dot = name.find(L'.'); dot != std::wstring_view::npos) name = name.substr(0, dot);
  std::wstring title(name.substr(0, 255));
  // Lower case as the user's locale has it, as the title bar will show it.
  if (title.size() > 1) CharLowerBuffW(title.data() + 1, static_cast<DWORD>(title.size() - 1));
  return title;
}

}  // namespace stelvaro
