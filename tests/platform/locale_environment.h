#pragma once
// Real locales, compiled for the tests from the C library's own sources with
// localedef, so that the read goes through the environment as at start-up:
// "ru_RU.UTF-8", "en_US.UTF-8" and "xx_DIGIT.UTF-8" (an English locale whose
// decimal point is the digit 5). Each test starts with none of LC_ALL,
// LC_NUMERIC and LANG set.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace stelvaro::testing {

class LocaleEnvironment : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

 private:
  static std::string WriteDigitPointSource(const std::string& path);

  static inline std::filesystem::path directory_;
  static inline bool compiled_ = true;
};

}  // namespace stelvaro::testing
