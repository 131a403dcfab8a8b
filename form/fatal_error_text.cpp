#include "form/fatal_error_text.h"

#include <cstdio>

namespace stelvaro {

std::string FatalErrorText(std::string_view className, std::string_view module, std::string_view address,
                           std::string_view message) {
  std::string text = "Exception ";
  text.append(className).append(" in module ").append(module).append(" at ").append(address).append(".\n");
  text.append(message);
  if (!message.empty() && message.back() != '.') text.push_back('.');
  return text;
}

std::string PointerText(const void* address) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", address);
  return text;
}

}  // namespace stelvaro
