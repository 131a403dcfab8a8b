/*
 * Cuts the number out of a caption by searching for blanks from its end.
 */
#include "cli/result_number_text.h"

#include "calc/errors.h"

namespace stelvaro {

std::string_view ResultNumberText(std::string_view caption) {
  if (caption.empty()) return caption;
  const std::size_t unit = caption.rfind(' ');
  const std::size_t number = unit == std::string_view::npos ? unit : caption.rfind(' ', unit - 1);
  if (number == std::string_view::npos) throw Exception("no number in the result line " + std::string(caption));
  // In "Protein: 120 g" the blanks are at 8 and 12, so this is substr(9, 3), "120".
  return caption.substr(number + 1, unit - number - 1);
}

}  // namespace stelvaro
