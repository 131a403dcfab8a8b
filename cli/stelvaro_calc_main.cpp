#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command_line.h"
#include "cli/file_descriptor_buffer.h"
#include "cli/system_io.h"

// On Windows the wide entry point (MinGW's -municode): its arguments hold
// every character typed, whatever the ANSI code page.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  const stelvaro::StandardStreamsSession session;
  // Our own buffers over the standard descriptors: every failed read or write
  // raises with its reason instead of ending the input or output silently.
  stelvaro::FileDescriptorBuffer input(0, "standard input");
  stelvaro::FileDescriptorBuffer output(1, "standard output");
  std::istream in(&input);
  std::ostream out(&output);
  in.exceptions(std::ios::badbit);
  out.exceptions(std::ios::badbit);
  const std::vector<std::string> arguments = stelvaro::ProgramArguments(argc, argv);
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  return stelvaro::RunStelvaroCalc(args, in, out, std::cerr, stelvaro::SystemCommandLineConvention());
}
