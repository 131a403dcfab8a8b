/*
 * Runs the calculator in-process on string streams under a comma locale and searches its help
 * output for the expected factor texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_command_line.h"
#include "tests/platform/locale_environment.h"

namespace stelvaro {
namespace {

using testing::LocaleEnvironment;

// stelvaro-calc --help shows the factors as they would be read: with the
// locale's separator unless --separator, before or after it, names another.
TEST_F(LocaleEnvironment, CalcHelpShowsTheFactorsWithTheSeparatorInForce) {
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  const struct {
    std::vector<std::string_view> args;
    // Two fragments joined by '|', which is not itself expected in the output, so the help may put
    // a line break or other text between them.
    std::string_view factors;
  } cases[] = {
      {{"--help"}, "(0,8 g protein per kg),|active (1,2), athlete (1,7)"},
      {{"--help", "--separator", "."}, "(0.8 g protein per kg),|active (1.2), athlete (1.7)"},
      {{"--separator=/", "-h"}, "(0/8 g protein per kg),|active (1/2), athlete (1/7)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunStelvaroCalc(c.args, in, out, err), 0);
    const std::string_view factors = c.factors;
    // In the first case bar is 23, so the fragments are "(0,8 g protein per kg)," and "active
    // (1,2), athlete (1,7)".
    const std::size_t bar = factors.find('|');
    const std::size_t first = out.str().find(factors.substr(0, bar));
    EXPECT_NE(first, std::string::npos) << out.str();
    // Searching from first makes the order count; if the first fragment was missing, first is npos
    // and this check fails too.
    EXPECT_NE(out.str().find(factors.substr(bar + 1), first), std::string::npos) << out.str();
  }
}

}  // namespace
}  // namespace stelvaro
