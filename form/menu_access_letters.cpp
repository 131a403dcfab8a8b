#include "form/menu_access_letters.h"

#include <bitset>

namespace stelvaro {
namespace {

constexpr bool IsCandidate(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr unsigned char Folded(char c) { return static_cast<unsigned char>(FoldedLetter(c)); }

}  // namespace

std::vector<std::optional<std::size_t>> AccessLetterPositions(std::span<const std::string_view> captions) {
  std::bitset<256> taken;
  std::vector<std::optional<std::size_t>> positions;
  positions.reserve(captions.size());
  for (std::string_view caption : captions) {
    std::optional<std::size_t> chosen;
    // After "Clear" has taken c, a caption "Cut" moves on to u, index 1.
    for (std::size_t i = 0; i < caption.size() && !chosen; ++i) {
      if (IsCandidate(caption[i]) && !taken[Folded(caption[i])]) {
        taken.set(Folded(caption[i]));
        chosen = i;
      }
    }
    positions.push_back(chosen);
  }
  return positions;
}

std::string MarkAccessLetter(std::string_view caption, std::optional<std::size_t> position) {
  std::string marked;
  marked.reserve(caption.size() + 2);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // The position counts bytes of the unmarked caption, so it is compared before any '&' is added
    // for this character.
    if (position && *position == i) marked.push_back('&');
    marked.push_back(caption[i]);
    if (caption[i] == '&') marked.push_back('&');
  }
  return marked;
}

}  // namespace stelvaro
