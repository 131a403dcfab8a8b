#pragma once
// A named input file opened for a stream read, with failures raised as
// ReadError; closed when it goes out of scope.

#include <istream>
#include <memory>
#include <string>

#include "cli/file_descriptor_buffer.h"

namespace stelvaro {

class InputFile {
 public:
  // Raises ReadError when the file cannot be opened.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::istream& Stream() { return stream_; }

 private:
  int descriptor_;
  FileDescriptorBuffer buffer_;
  std::istream stream_;
};

}  // namespace stelvaro
