#pragma once
// What the error reporter shows for an error that escaped an event handler,
// the same in every front end.

#include <exception>
#include <optional>
#include <string>

namespace stelvaro {

// The box's text for the error: its message, with a full stop where the rule
// wants one and the text a conversion error quotes isolated
// (form/isolated_text.h); nothing for EAbort, which is never shown.
std::optional<std::string> ErrorBoxTextFor(std::exception_ptr error);

}  // namespace stelvaro
