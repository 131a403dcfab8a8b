#include "form/fatal_error_text.h"

#include <cstdio>

#include "calc/errors.h"
#include "form/file_name.h"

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

std::string FatalErrorText(const std::exception& error, std::string_view programPath, std::string_view separators,
                           std::string_view address) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return FatalErrorText(own != nullptr ? own->ClassName() : std::string_view("Exception"),
                        FileNameOf(programPath, separators), address, error.what());
}

}  // namespace stelvaro
