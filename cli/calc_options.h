#pragma once
// The command line of stelvaro-calc, parsed the GNU way (getopt_long): long
// options with "=VALUE" or a separate value, unique abbreviations, "--" to end
// the options, -h and -V.

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation_fields.h"

namespace stelvaro {

// Bad usage, described in one line without the program's name.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One factor field, set by a named choice or by its text.
struct FactorArgument {
  Input input;                  // a factor: protein, calories or goal offset
  std::string_view choiceFlag;  // --life ...
  std::string_view textFlag;    // --protein-factor ...
  std::optional<std::string> choice;
  std::optional<std::string> text;
};

struct CalcOptions {
  bool help = false;
  bool version = false;
  bool batch = false;
  bool numbers = false;
  bool header = false;
  std::optional<std::string> wrist, weight;
  std::optional<char> separator;
  std::array<FactorArgument, 3> factors = {{
      {Input::ProteinPerKilogram, "--life", "--protein-factor", {}, {}},
      {Input::CaloriesPerPound, "--gain", "--calorie-factor", {}, {}},
      {Input::GoalOffset, "--goal", "--goal-offset", {}, {}},
  }};
  std::vector<std::string> files;  // what --batch reads; "-" is standard input
};

// How users of a system ask a program for its help: -h and --help, and on
// Windows also /?, where no file can be called that.
enum class CommandLineConvention { Gnu, Windows };

// The arguments after the program's name. Raises UsageError.
CalcOptions ParseCalcOptions(std::span<const std::string_view> args,
                             CommandLineConvention convention = CommandLineConvention::Gnu);

}  // namespace stelvaro
