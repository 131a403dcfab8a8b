#pragma once
// Failures of reading the input or writing the output, with the system's
// reason in the system's own words: an error code of the C library's
// (generic_category, strerror's text) on Linux, a Windows error code
// (WindowsErrorCategory, FormatMessageW's text) on Windows. A stream that
// fails without saying why is EIO. Raised by FileDescriptorBuffer and by the
// checks after stream operations; reported once by the command line.

#include <string>
#include <system_error>

namespace stelvaro {

class ReadError : public std::system_error {
 public:
  ReadError(std::error_code code, std::string source) : std::system_error(code, source), source_(std::move(source)) {}
  // What was being read: a file name, or "standard input".
  const std::string& Source() const noexcept { return source_; }

 private:
  std::string source_;
};

class WriteError : public std::system_error {
 public:
  explicit WriteError(std::error_code code) : std::system_error(code, "write error") {}
};

// The reason of a stream that failed without saying why.
inline std::error_code UnexplainedStreamFailure() { return std::make_error_code(std::errc::io_error); }

}  // namespace stelvaro
