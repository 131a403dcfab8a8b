/*
 * Passes the arguments after the program's name and the standard streams to RunStelvaroCalc.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "calc_command_line.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return stelvaro::RunStelvaroCalc(args, std::cin, std::cout, std::cerr);
}
