/*
 * Opens a path and gives its bytes as a stream, owning the descriptor throughout.
 */
#include "cli/input_file.h"

#include <unistd.h>

#include "cli/system_io.h"

namespace stelvaro {

InputFile::InputFile(const std::string& path)
    : descriptor_(OpenForReading(path)), buffer_(descriptor_, path), stream_(&buffer_) {
  // Lets the buffer's ReadError reach the caller; otherwise the stream would swallow it.
  stream_.exceptions(std::ios::badbit);
}

InputFile::~InputFile() { ::close(descriptor_); }

}  // namespace stelvaro
