#pragma once
// The text of the fatal box for an error before the message loop runs, which
// both front ends show under "Application Error".

#include <string>
#include <string_view>

namespace stelvaro {

// "Exception <class> in module <file> at <address>." and the message on the
// next line, with a full stop appended unless it already ends in one.
std::string FatalErrorText(std::string_view className, std::string_view module, std::string_view address,
                           std::string_view message);

// An address as the C library prints a pointer: the desktop windows' way of
// naming where start-up failed. Apart, so that the page, which has no code
// address to name, leaves printf out of its module.
std::string PointerText(const void* address);

}  // namespace stelvaro
