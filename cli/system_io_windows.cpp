#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <io.h>

#include "cli/io_errors.h"
#include "cli/system_io.h"

namespace stelvaro {
namespace {

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int wideSize = static_cast<int>(wide.size());  // a system message, far below INT_MAX
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string text(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideSize, text.data(), size, nullptr, nullptr);
  return text;
}

// A name as the wide API takes it. Our names come from the wide command line,
// so every one converts; a byte that is no UTF-8 would become U+FFFD.
std::wstring Wide(std::string_view text) {
  if (text.empty()) return {};
  const int textSize = static_cast<int>(text.size());  // a file name, far below INT_MAX
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), textSize, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), textSize, wide.data(), size);
  return wide;
}

// Windows error codes with the text Windows gives them, in the user's
// language, as UTF-8 on one line (the system's texts end in a line break,
// and a few have one inside).
class WindowsErrorCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "windows"; }

  std::string message(int code) const override {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer != nullptr ? buffer : L"", length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    if (text.empty()) return "Windows error " + std::to_string(static_cast<DWORD>(code));
    std::replace(text.begin(), text.end(), L'\r', L' ');
    std::replace(text.begin(), text.end(), L'\n', L' ');
    return Utf8(text);
  }
};

std::error_code WindowsError(DWORD code) {
  static const WindowsErrorCategory category;
  // Every bit kept: a DWORD above INT_MAX wraps to a negative int, and
  // message() takes the same bits back.
  return {static_cast<int>(code), category};
}

HANDLE HandleOf(int descriptor) { return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor)); }

}  // namespace

std::vector<std::string> ProgramArguments(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8(argv[i]));
  return arguments;
}

CommandLineConvention SystemCommandLineConvention() { return CommandLineConvention::Windows; }

int OpenForReading(const std::string& path) {
  // The system's own open, not the C runtime's, which would keep only its
  // errno of the failure; the wide one, which takes every name. No security
  // attributes: not inherited. A directory is refused here, in Windows'
  // words, where Linux refuses the read.
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw ReadError(WindowsError(GetLastError()), path);
  // Without _O_TEXT the descriptor reads bytes as they are.
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY);
  if (descriptor < 0) {
    const int error = errno;  // out of the runtime's descriptors, no system error
    CloseHandle(file);
    throw ReadError(std::error_code(error, std::generic_category()), path);
  }
  return descriptor;
}

std::size_t ReadSome(int descriptor, std::span<char> buffer, const std::string& source) {
  const HANDLE handle = HandleOf(descriptor);
  if (handle == INVALID_HANDLE_VALUE) throw ReadError(WindowsError(ERROR_INVALID_HANDLE), source);
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), 1u << 30));  // capped to fit
  DWORD got = 0;
  if (ReadFile(handle, buffer.data(), size, &got, nullptr)) return got;
  const DWORD error = GetLastError();
  if (error == ERROR_BROKEN_PIPE) return 0;  // the writer closed its end: the end of the input
  throw ReadError(WindowsError(error), source);
}

std::size_t WriteSome(int descriptor, std::string_view data) {
  // The system's own write rather than the C runtime's: the runtime reports a
  // closed pipe as EINVAL, and under Wine a write cut short by it as a
  // failure, losing how much went out.
  const HANDLE handle = HandleOf(descriptor);
  if (handle == INVALID_HANDLE_VALUE) throw WriteError(WindowsError(ERROR_INVALID_HANDLE));
  const DWORD size = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 30));  // capped to fit
  DWORD written = 0;
  if (!WriteFile(handle, data.data(), size, &written, nullptr)) throw WriteError(WindowsError(GetLastError()));
  if (written == 0 && size > 0) throw WriteError(UnexplainedStreamFailure());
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
