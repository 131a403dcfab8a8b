#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "calc_test_support.h"
#include "decimal_separator.h"

namespace stelvaro {
namespace {

TEST(DecimalSeparator, OneCharacterFromTheLocaleOrThePoint) {
  struct Case {
    std::optional<std::string> locale;
    char separator;
  };
  const Case cases[] = {
      {",", ','}, {".", '.'}, {"'", '\''},
      {std::nullopt, '.'},          // the locale could not be read
      {"", '.'},                    // nothing usable
      {",,", '.'},                  // two characters
      {"\xd9\xab", '.'},            // U+066B, two bytes in UTF-8
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SeparatorFromLocale(c.locale), c.separator) << (c.locale ? *c.locale : "(failed)");
  }
}

// Real locales, compiled for the tests from the C library's own sources with
// localedef, so that the read goes through the environment as at start-up.
// Compiled once per build tree; parallel test processes race harmlessly,
// each compiling aside and renaming into place.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = STELVARO_TEST_LOCALES_DIR;
    std::filesystem::create_directories(directory_);
    for (const char* name : {"ru_RU", "en_US"}) {
      const std::filesystem::path target = directory_ / (std::string(name) + ".UTF-8");
      if (std::filesystem::exists(target / "LC_NUMERIC")) continue;
      const std::filesystem::path aside = target.string() + ".tmp" + std::to_string(getpid());
      const std::string command =
          "localedef -i " + std::string(name) + " -f UTF-8 " + aside.string() + " >/dev/null 2>&1";
      compiled_ = std::system(command.c_str()) == 0 && compiled_;
      std::error_code ignored;
      std::filesystem::rename(aside, target, ignored);  // loses only to an identical copy
      std::filesystem::remove_all(aside, ignored);
    }
  }

  void SetUp() override {
    if (!compiled_) GTEST_FAIL() << "localedef could not compile the test locales (package 'locales')";
    setenv("LOCPATH", directory_.c_str(), 1);
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
  }
  void TearDown() override {
    for (const char* variable : {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
    SetDecimalSeparator('.');
  }

  static inline std::filesystem::path directory_;
  static inline bool compiled_ = true;
};

TEST_F(LocaleEnvironment, ReadsTheNumericLocaleTheWayTheCLibraryResolvesIt) {
  setenv("LANG", "ru_RU.UTF-8", 1);
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), ',');

  setenv("LC_NUMERIC", "en_US.UTF-8", 1);  // LC_NUMERIC overrides LANG
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');

  setenv("LC_ALL", "ru_RU.UTF-8", 1);  // LC_ALL overrides both
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), ',');
}

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToThePoint) {
  SetDecimalSeparator(',');
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_FALSE(ReadLocaleDecimalPoint().has_value());
  ReadDecimalSeparator();
  EXPECT_EQ(DecimalSeparator(), '.');
}

}  // namespace
}  // namespace stelvaro
