#include <iostream>
#include <string_view>
#include <vector>

#include "cli/calc_command_line.h"
#include "cli/file_descriptor_buffer.h"
#include "cli/system_io.h"

int main(int argc, char** argv) {
  const stelvaro::StandardStreamsSession session;
  // Our own buffers over the standard descriptors: every failed read or write
  // raises with its reason instead of ending the input or output silently.
  stelvaro::FileDescriptorBuffer input(0, "standard input");
  stelvaro::FileDescriptorBuffer output(1, "standard output");
  std::istream in(&input);
  std::ostream out(&output);
  in.exceptions(std::ios::badbit);
  out.exceptions(std::ios::badbit);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return stelvaro::RunStelvaroCalc(args, in, out, std::cerr);
}
