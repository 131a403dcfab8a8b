#include "calc/error_text.h"

#include <utility>

namespace stelvaro {

std::string ErrorBoxText(std::string_view message) {
  std::string text;
  // Room for the full stop from the start: growing a long message would hold
  // it twice for a moment.
  text.reserve(message.size() + 1);
  text.assign(message);
  return ErrorBoxText(std::move(text));
}

std::string ErrorBoxText(std::string&& message) {
  // Compared unsigned: the last byte of a UTF-8 letter is above '.' too.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.')) {
    message.push_back('.');
  }
  return message;  // moved: it is an rvalue reference
}

}  // namespace stelvaro
