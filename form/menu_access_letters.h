#pragma once
// Access letters for one level of a menu: each entry, in menu order, takes the
// first character of its caption that is a digit or a Latin letter (case
// ignored) not yet taken by an earlier entry of the level.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stelvaro {

// A letter as access letters are matched: ASCII capitals folded to small.
constexpr char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The index of the chosen character in each caption, or nothing.
std::vector<std::optional<std::size_t>> AccessLetterPositions(std::span<const std::string_view> captions);

// The caption with its access letter marked by '&' (and any '&' of its own
// doubled, so that it shows as itself).
std::string MarkAccessLetter(std::string_view caption, std::optional<std::size_t> position);

}  // namespace stelvaro
