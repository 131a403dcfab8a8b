#include "cli/input_file.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "cli/io_errors.h"

namespace stelvaro {
namespace {

int OpenForReading(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw ReadError(errno, path);
  return descriptor;
}

}  // namespace

InputFile::InputFile(const std::string& path)
    : descriptor_(OpenForReading(path)), buffer_(descriptor_, path), stream_(&buffer_) {
  stream_.exceptions(std::ios::badbit);
}

InputFile::~InputFile() { ::close(descriptor_); }

}  // namespace stelvaro
