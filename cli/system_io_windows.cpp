#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <io.h>

#include "cli/io_errors.h"
#include "cli/system_io.h"

namespace stelvaro {

int OpenForReading(const std::string& path) {
  const int descriptor = ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (descriptor >= 0) return descriptor;
  const int error = errno;
  // Windows refuses to open a directory as a file ("Permission denied"),
  // where Linux opens it and refuses the read: say what is really wrong.
  std::error_code ignored;
  if (error == EACCES && std::filesystem::is_directory(path, ignored)) throw ReadError(EISDIR, path);
  throw ReadError(error, path);
}

namespace {

// The C library's name for what the system reports of a failed write.
int WriteErrorNumber(DWORD error) noexcept {
  switch (error) {
    // A pipe closed at the reader's end: Windows says the pipe is being
    // closed, Wine that it is not connected.
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED: return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_INVALID_HANDLE: return EBADF;
    case ERROR_ACCESS_DENIED: return EACCES;
    default: return EIO;
  }
}

}  // namespace

std::size_t WriteSome(int descriptor, std::string_view data) {
  // The system's own write rather than the C runtime's: the runtime reports a
  // closed pipe as EINVAL, and under Wine a write cut short by it as a
  // failure, losing how much went out.
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) throw WriteError(EBADF);
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));
  DWORD written = 0;
  if (!WriteFile(handle, data.data(), size, &written, nullptr)) throw WriteError(WriteErrorNumber(GetLastError()));
  if (written == 0 && size > 0) throw WriteError(EIO);
  return written;
}

StandardStreamsSession::StandardStreamsSession() {
  // Text mode would write "\r\n" for each "\n" and end the input at the first
  // Ctrl-Z: the batch must pass records through byte for byte.
  for (const int descriptor : {0, 1, 2}) ::_setmode(descriptor, _O_BINARY);
  // The captions and messages are UTF-8; a console showing its OEM code page
  // would turn the Cyrillic into other letters. Without a console there is no
  // code page to change (0).
  const UINT current = GetConsoleOutputCP();
  if (current != 0 && current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) previousOutputCodePage_ = current;
}

StandardStreamsSession::~StandardStreamsSession() {
  if (previousOutputCodePage_ != 0) SetConsoleOutputCP(previousOutputCodePage_);
}

}  // namespace stelvaro
