#include "win32/box_display_text.h"

#include <windows.h>

#include <utility>

namespace stelvaro {
namespace {

constexpr wchar_t kEllipsis = L'\u2026';
// A line break: the system's box breaks lines only at blanks, and shows an
// invisible break opportunity (U+200B) as a box of its own.
constexpr wchar_t kBreak = L'\n';

bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Whether a unit continues the character before it: the second half of a
// surrogate pair, or a mark that sits on the letter before it.
bool ContinuesCharacter(wchar_t unit) {
  if (IsLowSurrogate(unit)) return true;
  WORD type = 0;
  return GetStringTypeW(CT_CTYPE3, &unit, 1, &type) && (type & C3_NONSPACING) != 0;
}

// The nearest boundary between whole characters at or before `position` (or,
// with `forward`, at or after it).
std::size_t CharacterBoundary(std::wstring_view text, std::size_t position, bool forward) {
  while (position > 0 && position < text.size() && ContinuesCharacter(text[position]))
    forward ? ++position : --position;
  return position;
}

std::wstring AllowBreaksInLongWords(std::wstring_view text) {
  std::wstring shown;
  shown.reserve(text.size() + text.size() / kBoxWordLimit);
  std::size_t run = 0;
  for (const wchar_t unit : text) {
    const bool startsCharacter = !ContinuesCharacter(unit);
    const bool blank = unit == L' ' || unit == L'\t' || unit == L'\r' || unit == L'\n';
    if (run >= kBoxWordLimit && startsCharacter && !blank) {
      shown += kBreak;
      run = 0;
    }
    shown += unit;
    run = blank ? 0 : run + (startsCharacter ? 1 : 0);
  }
  return shown;
}

}  // namespace

std::wstring BoxDisplayText(std::wstring_view message) {
  if (message.size() <= kBoxTextLimit) return AllowBreaksInLongWords(message);
  const std::size_t headEnd = CharacterBoundary(message, kBoxTextLimit / 2, false);
  const std::size_t tailStart = CharacterBoundary(message, message.size() - (kBoxTextLimit - kBoxTextLimit / 2), true);
  std::wstring kept(message.substr(0, headEnd));
  kept += kEllipsis;
  kept += message.substr(tailStart);
  return AllowBreaksInLongWords(kept);
}

}  // namespace stelvaro
