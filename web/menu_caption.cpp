#include "web/menu_caption.h"

namespace stelvaro {

std::vector<CaptionPart> CaptionParts(std::string_view marked) {
  std::vector<CaptionPart> parts;
  std::string plain;
  auto flush = [&] {
    if (!plain.empty()) parts.push_back({std::move(plain), false});
    plain.clear();
  };
  for (std::size_t i = 0; i < marked.size(); ++i) {
    if (marked[i] == '&' && i + 1 < marked.size() && marked[i + 1] != '&') {
      flush();
      parts.push_back({std::string(marked.substr(i + 1, 1)), true});
      ++i;
    } else {
      plain.push_back(marked[i]);
      if (marked[i] == '&') ++i;
    }
  }
  flush();
  return parts;
}

char FoldedLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char AccessLetter(std::string_view marked) {
  for (const CaptionPart& part : CaptionParts(marked))
    if (part.underlined) return FoldedLetter(part.text[0]);
  return '\0';
}

}  // namespace stelvaro
