/*
 * Composes the fatal box's text: the overload taking an exception works out class and module, then
 * calls the one that joins plain strings.
 */
#include "form/fatal_error_text.h"

#include <cstdio>

#include "calc/errors.h"
#include "form/file_name.h"

namespace stelvaro {

std::string FatalErrorText(std::string_view className, std::string_view module, const void* address,
                           std::string_view message) {
  char where[32];
  // The form of %p is up to the C library; snprintf cuts it to 31 characters and a terminator.
  std::snprintf(where, sizeof where, "%p", address);
  std::string text = "Exception ";
  text.append(className).append(" in module ").append(module).append(" at ").append(where).append(".\n");
  text.append(message);
  // An empty message gets no full stop, and back() must not be called on it.
  if (!message.empty() && message.back() != '.') text.push_back('.');
  return text;
}

std::string FatalErrorText(const std::exception& error, std::string_view programPath, std::string_view separators,
                           const void* address) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  return FatalErrorText(own != nullptr ? own->ClassName() : std::string_view("Exception"),
                        FileNameOf(programPath, separators), address, error.what());
}

}  // namespace stelvaro
