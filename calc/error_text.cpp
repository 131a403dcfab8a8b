#include "calc/error_text.h"

namespace stelvaro {

std::string ErrorBoxText(std::string_view message) {
  std::string text;
  // Room for the full stop from the start: growing a long message would hold
  // it twice for a moment.
  text.reserve(message.size() + 1);
  text.assign(message);
  // Compared unsigned: the last byte of a UTF-8 letter is above '.' too.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
    text.push_back('.');
  }
  return text;
}

}  // namespace stelvaro
