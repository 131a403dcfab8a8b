#pragma once
// A menu caption as drawn: '&' marks the next character as the entry's
// access letter, shown underlined; '&&' is a plain '&'.

#include <string>
#include <string_view>
#include <vector>

namespace stelvaro {

struct CaptionPart {
  std::string text;
  bool underlined = false;
};

std::vector<CaptionPart> CaptionParts(std::string_view marked);
// A letter as keys are matched: ASCII capitals folded to small.
char FoldedLetter(char c);
// The access letter that a marked caption gives, folded, or '\0'.
char AccessLetter(std::string_view marked);

}  // namespace stelvaro
