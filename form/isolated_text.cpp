#include "form/isolated_text.h"

#include <array>
#include <cstddef>

namespace stelvaro {
namespace {

// The isolate initiators (LRI, RLI, FSI) in UTF-8; the pop is the other mark.
constexpr std::array<std::string_view, 3> kInitiators{"\u2066", "\u2067", "\u2068"};

bool StartsWith(std::string_view text, std::size_t at, std::string_view mark) {
  return text.substr(at, mark.size()) == mark;
}

}  // namespace

std::string IsolatedText(std::string_view text) {
  std::string isolated(kFirstStrongIsolate);
  isolated.reserve(text.size() + 2 * kFirstStrongIsolate.size());
  std::size_t open = 0;
  std::size_t copied = 0;  // where the text not yet copied starts
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Every mark is three bytes led by this one (U+2000 to U+2FFF).
    if (text[at] != '\xE2') continue;
    if (StartsWith(text, at, kPopDirectionalIsolate)) {
      if (open > 0) {
        --open;
      } else {
        isolated.append(text.substr(copied, at - copied));
        copied = at + kPopDirectionalIsolate.size();
      }
      continue;
    }
    for (const std::string_view initiator : kInitiators)
      if (StartsWith(text, at, initiator)) ++open;
  }
  isolated.append(text.substr(copied));
  for (; open > 0; --open) isolated.append(kPopDirectionalIsolate);
  isolated.append(kPopDirectionalIsolate);
  return isolated;
}

std::string WithIsolatedPart(std::string_view message, std::size_t at, std::size_t size) {
  if (at > message.size()) at = message.size();
  if (size > message.size() - at) size = message.size() - at;
  std::string shown(message.substr(0, at));
  shown += IsolatedText(message.substr(at, size));
  shown += message.substr(at + size);
  return shown;
}

}  // namespace stelvaro
