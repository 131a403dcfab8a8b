#pragma once
// The fatal box for an error before the message loop runs, which every front
// end shows the same way: its caption, and its text naming the error's class,
// the program's file and where start-up was given up.

#include <exception>
#include <string>
#include <string_view>

namespace stelvaro {

inline constexpr std::string_view kFatalErrorCaption = "Application Error";

// "Exception <class> in module <file> at <address>." and the message on the
// next line, with a full stop appended unless it already ends in one.
std::string FatalErrorText(std::string_view className, std::string_view module, const void* address,
                           std::string_view message);

// The same for `error`, raised in the program at `programPath` (`separators`:
// the system's folder separators): the module is the program's file name, the
// class the error's own, or "Exception" for one the program did not define.
std::string FatalErrorText(const std::exception& error, std::string_view programPath, std::string_view separators,
                           const void* address);

}  // namespace stelvaro
