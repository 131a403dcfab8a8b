#pragma once
// The error box's text as the eye gets it. A message box lays its text out
// whole, which for a pasted mebibyte takes many seconds, and breaks lines only
// between words, so one long word runs off the screen. The reporter keeps the
// whole message; only what the box displays is shaped. Texts are UTF-8; the
// limits count characters (code points), and every cut falls between whole
// characters: never inside a code point's bytes, nor between a letter and the
// marks (accents) that sit on it.

#include <cstddef>
#include <string>
#include <string_view>

namespace stelvaro {

// Past this many characters the box shows the text's start and end with "…"
// between them.
inline constexpr std::size_t kBoxTextLimit = 1000;
// A word longer than this is broken across lines.
inline constexpr std::size_t kBoxWordLimit = 64;

// How a front end's box takes a break inside a word: an invisible break
// opportunity where its box honours one, else a line break.
inline constexpr std::string_view kInvisibleBreak = "\u200B";
inline constexpr std::string_view kLineBreak = "\n";

// Unchanged up to `limit` characters, else its first and last halves of
// `limit` joined by "…".
std::string ElideMiddleForBox(std::string_view text, std::size_t limit = kBoxTextLimit);

// `breakMark` after every `wordLimit` characters of a word.
std::string AllowBreaksInLongWords(std::string_view text, std::string_view breakMark,
                                   std::size_t wordLimit = kBoxWordLimit);

// Both, as the box shows a message: start and end broken each on its own,
// with a break after "…", so that no line is longer than a word limit and
// the line after "…" is a full one.
std::string BoxDisplayText(std::string_view message, std::string_view breakMark);

}  // namespace stelvaro
