#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "cli/io_errors.h"
#include "cli/system_io.h"

namespace stelvaro {

int OpenForReading(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw ReadError(errno, path);
  return descriptor;
}

std::size_t WriteSome(int descriptor, std::string_view data) {
  while (true) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    if (written >= 0) return static_cast<std::size_t>(written);
    if (errno != EINTR) throw WriteError(errno);
  }
}

StandardStreamsSession::StandardStreamsSession() = default;

StandardStreamsSession::~StandardStreamsSession() = default;

}  // namespace stelvaro
