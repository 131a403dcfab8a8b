#pragma once
// Failures of reading the input or writing the output, with the system's
// reason. Raised by FileDescriptorBuffer and by the checks after stream
// operations; reported once by the command line.

#include <string>
#include <system_error>

namespace stelvaro {

class ReadError : public std::system_error {
 public:
  ReadError(int code, std::string source)
      : std::system_error(code, std::generic_category(), source), source_(std::move(source)) {}
  // What was being read: a file name, or "standard input".
  const std::string& Source() const noexcept { return source_; }

 private:
  std::string source_;
};

class WriteError : public std::system_error {
 public:
  explicit WriteError(int code) : std::system_error(code, std::generic_category(), "write error") {}
};

}  // namespace stelvaro
