#pragma once

#include <string>
#include <string_view>

namespace stelvaro {

// The text the error box shows for a message: a full stop is appended when the
// message is not empty and its last byte's code is above that of ".".
std::string ErrorBoxText(std::string_view message);
// The same in the message's own storage, for a message of any size.
std::string ErrorBoxText(std::string&& message);

}  // namespace stelvaro
