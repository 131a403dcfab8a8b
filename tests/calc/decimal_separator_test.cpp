#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "calc/decimal_separator.h"
#include "cli/calc_command_line.h"
#include "tests/calc/calc_test_support.h"

namespace stelvaro {
namespace {

TEST(DecimalSeparator, OneCharacterFromTheLocaleOrThePoint) {
  struct Case {
    std::optional<std::string> locale;
    char separator;
  };
  const Case cases[] = {
      {",", ','},
      {".", '.'},
      {"'", '\''},
      {std::nullopt, '.'},  // the locale could not be read
      {"", '.'},            // nothing usable
      {",,", '.'},          // two characters
      {"\xd9\xab", '.'},    // U+066B, two bytes in UTF-8
      {"\xc3\xa9", '.'},    // "é", one character but two bytes
      {"\xc2\xb7", '.'},    // U+00B7, the middle dot, in UTF-8
      // One byte, but none of ASCII: a Latin-1 or ANSI-code-page middle dot
      // and "é" would be broken UTF-8 inside the captions.
      {"\xb7", '.'},
      {"\xe9", '.'},
      {"\x80", '.'},
      {"\xff", '.'},
      // One character, but one that would be read as part of the number or
      // would split a line or a field: none of these can separate.
      {"5", '.'},
      {"0", '.'},
      {"+", '.'},
      {"-", '.'},
      {"E", '.'},
      {"e", '.'},
      {" ", '.'},
      {"\t", '.'},
      {"\n", '.'},
      {std::string(1, '\0'), '.'},
      {"\x7f", '.'},
      {"/", '/'},
      {"~", '~'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale ? "\"" + *c.locale + "\"" : "(failed)");
    EXPECT_EQ(SeparatorFromLocale(c.locale), c.separator);
  }
}

#ifdef _WIN32
TEST(LocaleEnvironment, ReadsTheNumericLocaleTheWayTheCLibraryResolvesIt) {
  GTEST_SKIP() << "Windows reads the thread locale, not the environment (decimal_separator_windows_test.cpp)";
}
#else
// Real locales, compiled for the tests from the C library's own sources with
// localedef, so that the read goes through the environment as at start-up.
// Compiled once per build tree; parallel test processes race harmlessly,
// each compiling aside and renaming into place.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = STELVARO_TEST_LOCALES_DIR;
    std::filesystem::create_directories(directory_);
    for (const std::string name : {"ru_RU", "en_US", "xx_DIGIT"}) {
      const std::filesystem::path target = directory_ / (name + ".UTF-8");
      if (std::filesystem::exists(target / "LC_NUMERIC")) continue;
      const std::filesystem::path aside = target.string() + ".tmp" + std::to_string(getpid());
      const std::string source = name == "xx_DIGIT" ? WriteDigitPointSource(aside.string() + ".src") : name;
      const std::string command = "localedef -i " + source + " -f UTF-8 " + aside.string() + " >/dev/null 2>&1";
      compiled_ = std::system(command.c_str()) == 0 && compiled_;
      std::error_code ignored;
      std::filesystem::rename(aside, target, ignored);  // loses only to an identical copy
      std::filesystem::remove_all(aside, ignored);
      if (source != name) std::filesystem::remove(source, ignored);
    }
  }

  // An English locale whose decimal point is the digit 5: legal for
  // localedef, and a trap for any program that trusts it.
  static std::string WriteDigitPointSource(const std::string& path) {
    std::ofstream source(path);
    for (const char* category : {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES",
                                 "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"}) {
      source << category << "\ncopy \"en_US\"\nEND " << category << '\n';
    }
    source << "LC_NUMERIC\ndecimal_point \"<U0035>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
    return path;
  }

  void SetUp() override {
    if (!compiled_) GTEST_FAIL() << "localedef could not compile the test locales (package 'locales')";
    setenv("LOCPATH", directory_.c_str(), 1);
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
  }
  void TearDown() override {
    for (const char* variable : {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
  }

  static inline std::filesystem::path directory_;
  static inline bool compiled_ = true;
};

TEST_F(LocaleEnvironment, ReadsTheNumericLocaleTheWayTheCLibraryResolvesIt) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(ReadDecimalSeparator(), ',');

  setenv("LC_NUMERIC", "en_US.UTF-8", 1);  // LC_NUMERIC overrides LANG
  EXPECT_EQ(ReadDecimalSeparator(), '.');

  setenv("LC_ALL", "ru_RU.UTF-8", 1);  // LC_ALL overrides both
  EXPECT_EQ(ReadDecimalSeparator(), ',');
}

TEST_F(LocaleEnvironment, ALocaleWhoseDecimalPointIsADigitGivesThePoint) {
  setenv("LC_ALL", "xx_DIGIT.UTF-8", 1);
  ASSERT_EQ(ReadLocaleDecimalPoint(), std::optional<std::string>("5"));  // the locale really says "5"
  EXPECT_EQ(ReadDecimalSeparator(), '.');
}

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToThePoint) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_FALSE(ReadLocaleDecimalPoint().has_value());
  EXPECT_EQ(ReadDecimalSeparator(), '.');
}

// stelvaro-calc --help shows the factors as they would be read: with the
// locale's separator unless --separator, before or after it, names another.
TEST_F(LocaleEnvironment, CalcHelpShowsTheFactorsWithTheSeparatorInForce) {
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  const struct {
    std::vector<std::string_view> args;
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
    const std::size_t bar = factors.find('|');
    const std::size_t first = out.str().find(factors.substr(0, bar));
    EXPECT_NE(first, std::string::npos) << out.str();
    EXPECT_NE(out.str().find(factors.substr(bar + 1), first), std::string::npos) << out.str();
  }
}

#endif

}  // namespace
}  // namespace stelvaro
