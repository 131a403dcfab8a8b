#pragma once
// A text the user typed, shown inside one of the window's sentences: set
// apart between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, so that
// its own direction (a right-to-left script, or an override typed into a
// field) orders it alone and never reorders the sentence around it.

#include <string>
#include <string_view>

namespace stelvaro {

inline constexpr std::string_view kFirstStrongIsolate = "\u2068";
inline constexpr std::string_view kPopDirectionalIsolate = "\u2069";

// `text` between the two marks. A pop in the text that closes no isolate of
// its own is left out, as it would close this one early, and every isolate
// it opens and leaves open is closed before the end, so that the last mark
// closes this one; the text is otherwise unchanged.
std::string IsolatedText(std::string_view text);

// `message` with its part [at, at + size) isolated.
std::string WithIsolatedPart(std::string_view message, std::size_t at, std::size_t size);

}  // namespace stelvaro
