/*
 * Carries out the descriptor operations with POSIX calls, turning a failed one into an exception
 * that holds errno's reason.
 */
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "cli/io_errors.h"
#include "cli/system_io.h"

namespace stelvaro {
namespace {

// Must follow the failed call directly, since later library calls may overwrite errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

// Needs argc of at least 1, or the range would start past its end.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

CommandLineConvention SystemCommandLineConvention() { return CommandLineConvention::Gnu; }

int OpenForReading(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw ReadError(LastError(), path);
  return descriptor;
}

std::size_t ReadSome(int descriptor, std::span<char> buffer, const std::string& source) {
  while (true) {
    const ssize_t got = ::read(descriptor, buffer.data(), buffer.size());
    if (got >= 0) return static_cast<std::size_t>(got);
    // EINTR means a signal came before any byte was read, so the read is simply repeated.
    if (errno != EINTR) throw ReadError(LastError(), source);
  }
}

std::size_t WriteSome(int descriptor, std::string_view data) {
  while (true) {
    const ssize_t written = ::write(descriptor, data.data(), data.size());
    // May be less than data.size(); FileDescriptorBuffer::WriteAll loops to send the rest.
    if (written >= 0) return static_cast<std::size_t>(written);
    if (errno != EINTR) throw WriteError(LastError());
  }
}

StandardStreamsSession::StandardStreamsSession() = default;

StandardStreamsSession::~StandardStreamsSession() = default;

}  // namespace stelvaro
