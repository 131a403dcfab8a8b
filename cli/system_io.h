#pragma once
// What reading files and the standard streams needs from the system, one
// source file per platform: the rest of the command line is the same on both.

#include <cstddef>
#include <string>
#include <string_view>

namespace stelvaro {

// Opens a named input for reading, not inherited by programs this one starts.
// Raises ReadError with the reason, a directory reported as "Is a directory"
// on every system.
int OpenForReading(const std::string& path);

// Writes the start of `data`, at least one byte, and returns how many bytes it
// wrote. Raises WriteError with the reason, a pipe whose reader went away
// reported as EPIPE on every system.
std::size_t WriteSome(int descriptor, std::string_view data);

// The standard streams as the program wants them while it runs: bytes in and
// out as they are (a line ends in "\n" alone, and no byte ends the input), and
// a console showing the UTF-8 the program writes. What it changed in the
// console is set back when it ends. Nothing to do where streams are bytes and
// the terminal's encoding is the user's own (Linux).
class StandardStreamsSession {
 public:
  StandardStreamsSession();
  ~StandardStreamsSession();
  StandardStreamsSession(const StandardStreamsSession&) = delete;
  StandardStreamsSession& operator=(const StandardStreamsSession&) = delete;

 private:
  unsigned previousOutputCodePage_ = 0;  // 0: nothing to set back
};

}  // namespace stelvaro
