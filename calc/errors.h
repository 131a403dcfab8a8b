#pragma once
// The error classes the calculator raises. Every error carries the message the
// error box shows; ClassName() names the class for the fatal start-up report.

#include <exception>
#include <string>
#include <string_view>

namespace stelvaro {

class Exception : public std::exception {
 public:
  // Not inlined, so that the address it records lies in the code that raised it.
  [[gnu::noinline]] explicit Exception(std::string message)
      : message_(std::move(message)), address_(__builtin_return_address(0)) {}
  const std::string& Message() const noexcept { return message_; }
  // Where the error was raised, for the fatal start-up report.
  const void* Address() const noexcept { return address_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
  const void* address_;
};

// A text that is not a number.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  std::string_view ClassName() const noexcept override { return "EConvertError"; }
};

// A result too large to be stored as a double.
class EOverflow : public Exception {
 public:
  EOverflow() : Exception("Floating point overflow") {}
  std::string_view ClassName() const noexcept override { return "EOverflow"; }
};

// The silent error: the error reporter never shows it.
class EAbort : public Exception {
 public:
  using Exception::Exception;
  std::string_view ClassName() const noexcept override { return "EAbort"; }
};

}  // namespace stelvaro
