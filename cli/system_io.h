#pragma once
// What reading files and the standard streams needs from the system, one
// source file per platform: the rest of the command line is the same on both.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_options.h"

namespace stelvaro {

// Every failure is raised with the system's own reason: the C library's error
// number on Linux, the Windows error code on Windows, so that the user reads
// what the system says of it in its own words (see io_errors.h).

// The arguments after the program's name, in UTF-8, from what the entry point
// was given: on Linux the bytes as they are; on Windows the wide command line
// (wmain's), which holds every character typed, where the ANSI one turns what
// its code page lacks into '?'. Each system defines the one its entry point
// takes.
std::vector<std::string> ProgramArguments(int argc, char** argv);
std::vector<std::string> ProgramArguments(int argc, wchar_t** argv);

// How the system's users write a command line: on Windows /? also asks for
// the help.
CommandLineConvention SystemCommandLineConvention();

// Opens a named input (its name in UTF-8) for reading, not inherited by
// programs this one starts. Raises ReadError naming `path`.
int OpenForReading(const std::string& path);

// Reads what is there, at least one byte, into `buffer` and returns how many
// bytes it read; 0 at the end of the input, a pipe whose writer went away
// included. Raises ReadError naming `source`.
std::size_t ReadSome(int descriptor, std::span<char> buffer, const std::string& source);

// Writes the start of `data`, at least one byte, and returns how many bytes it
// wrote. Raises WriteError.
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
  [[maybe_unused]] unsigned previousOutputCodePage_ = 0;  // 0: nothing to set back (Windows only)
};

}  // namespace stelvaro
