#pragma once
// The error box's text as the eye gets it. A message box lays its text out
// whole, which for a pasted mebibyte takes many seconds, and breaks lines only
// between words, so one long word runs off the screen. The reporter and its
// presenters keep the whole message; only what the box displays is shaped.

#include <QString>

namespace stelvaro {

// Past this many characters the box shows the text's start and end with "…"
// between them.
inline constexpr qsizetype kBoxTextLimit = 1000;
// A word longer than this may be broken across lines.
inline constexpr qsizetype kBoxWordLimit = 64;

// Unchanged up to `limit` characters, else its first and last halves of
// `limit` joined by "…", cut between whole characters (never inside a
// surrogate pair or a letter with its accents).
QString ElideMiddleForBox(const QString& text, qsizetype limit = kBoxTextLimit);

// A zero-width space (an invisible break opportunity) after every
// `wordLimit` characters of a word, again only between whole characters.
QString AllowBreaksInLongWords(const QString& text, qsizetype wordLimit = kBoxWordLimit);

// Both, as the box shows a message.
QString BoxDisplayText(const QString& message);

}  // namespace stelvaro
