/*
 * Cuts the path down to a bare name, limits it by code points rather than bytes, then lowers all
 * but the first.
 */
#include "form/application_title.h"

#include "form/file_name.h"

namespace stelvaro {
namespace {

constexpr std::size_t kTitleLimit = 255;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool StartsCodePoint(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The byte length of the first `count` code points of `text`.
std::size_t PrefixOfCodePoints(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    // Stops at the byte starting code point count + 1: with count 1, "éa" passes both bytes of "é"
    // and gives 2.
    if (StartsCodePoint(text[at]) && seen++ == count) break;
  }
  return at;
}

}  // namespace

std::string ApplicationTitle(std::string_view executablePath, std::string_view separators, const LowerCase& lowerCase) {
  std::string_view name = FileNameOf(executablePath, separators);
  if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  name = name.substr(0, PrefixOfCodePoints(name, kTitleLimit));
  const std::size_t first = PrefixOfCodePoints(name, 1);
  return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}

}  // namespace stelvaro
