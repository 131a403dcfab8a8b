/*
 * Builds the fatal box's text in one string, the place first and the message after the newline.
 */
#include "form/fatal_error_text.h"

#include <cstdio>

namespace stelvaro {

std::string FatalErrorText(std::string_view className, std::string_view module, const void* address,
                           std::string_view message) {
  char where[32];
  std::snprintf(where, sizeof where, "%p", address);
  std::string text = "Exception ";
  text.append(className).append(" in module ").append(module).append(" at ").append(where).append(".\n");
  text.append(message);
  // The empty test comes first because back() on an empty string is undefined; an empty message
  // gets no full stop.
  if (!message.empty() && message.back() != '.') text.push_back('.');
  return text;
}

}  // namespace stelvaro
