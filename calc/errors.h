#pragma once
// The error classes the calculator raises. Every error carries the message the
// error box shows; ClassName() names the class for the fatal start-up report.

#include <exception>
#include <string>
#include <string_view>

namespace stelvaro {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }
  virtual std::string_view ClassName() const noexcept { return "Exception"; }

 private:
  std::string message_;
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
