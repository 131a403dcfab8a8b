#pragma once
// The error box's text as the eye gets it. A message box lays its text out
// whole and breaks lines only between words, so a pasted mebibyte comes up as
// one line running off the screen, its end unseen. The reporter keeps the
// whole message; only what the box displays is shaped, as the Qt window does.

#include <cstddef>
#include <string>
#include <string_view>

namespace stelvaro {

// Past this many UTF-16 units the box shows the text's start and end with
// "…" between them; a word longer than the second is broken across lines.
inline constexpr std::size_t kBoxTextLimit = 1000;
inline constexpr std::size_t kBoxWordLimit = 64;

// Both, cut and broken only between whole characters (never inside a
// surrogate pair or between a letter and its accents).
std::wstring BoxDisplayText(std::wstring_view message);

}  // namespace stelvaro
