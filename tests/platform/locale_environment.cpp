/*
 * Compiles the test locales that a shared directory still lacks, then points the C library there
 * through LOCPATH before each test. A failed compilation is remembered in compiled_ and reported
 * by SetUp.
 */
#include "tests/platform/locale_environment.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace stelvaro::testing {

// Compiled once per build tree; parallel test processes race harmlessly,
// each compiling aside and renaming into place.
void LocaleEnvironment::SetUpTestSuite() {
  directory_ = STELVARO_TEST_LOCALES_DIR;
  std::filesystem::create_directories(directory_);
  for (const std::string name : {"ru_RU", "en_US", "xx_DIGIT"}) {
    const std::filesystem::path target = directory_ / (name + ".UTF-8");
    // The rename below moves a finished directory into place, so a target that holds LC_NUMERIC is
    // complete.
    if (std::filesystem::exists(target / "LC_NUMERIC")) continue;
    const std::filesystem::path aside = target.string() + ".tmp" + std::to_string(getpid());
    const std::string source = name == "xx_DIGIT" ? WriteDigitPointSource(aside.string() + ".src") : name;
    const std::string command = "localedef -i " + source + " -f UTF-8 " + aside.string() + " >/dev/null 2>&1";
    // std::system stands first so that the remaining locales are still compiled after one fails,
    // while compiled_ stays false.
    compiled_ = std::system(command.c_str()) == 0 && compiled_;
    std::error_code ignored;
    std::filesystem::rename(aside, target, ignored);  // loses only to an identical copy
    std::filesystem::remove_all(aside, ignored);
    if (source != name) std::filesystem::remove(source, ignored);
  }
}

// Legal for localedef, and a trap for any program that trusts it.
std::string LocaleEnvironment::WriteDigitPointSource(const std::string& path) {
  std::ofstream source(path);
  for (const char* category : {"LC_IDENTIFICATION", "LC_CTYPE", "LC_COLLATE", "LC_MONETARY", "LC_TIME", "LC_MESSAGES",
                               "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT"}) {
    source << category << "\ncopy \"en_US\"\nEND " << category << '\n';
  }
  source << "LC_NUMERIC\ndecimal_point \"<U0035>\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n";
  // The stream closes on return, so the file is fully written before localedef reads it.
  return path;
}

void LocaleEnvironment::SetUp() {
  if (!compiled_) GTEST_FAIL() << "localedef could not compile the test locales (package 'locales')";
  setenv("LOCPATH", directory_.c_str(), 1);
  // Values inherited from the shell would otherwise take part in choosing the locale: an LC_ALL
  // left set would override a test's LANG.
  for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
}

void LocaleEnvironment::TearDown() {
  for (const char* variable : {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"}) unsetenv(variable);
}

}  // namespace stelvaro::testing
