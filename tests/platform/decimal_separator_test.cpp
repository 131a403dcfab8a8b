/*
 * Checks which decimal separator results from the locale variables LC_ALL, LC_NUMERIC and LANG,
 * each test starting with none of them set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/decimal_separator.h"
#include "tests/platform/locale_environment.h"

namespace stelvaro {
namespace {

using testing::LocaleEnvironment;

TEST_F(LocaleEnvironment, ReadsTheNumericLocaleTheWayTheCLibraryResolvesIt) {
  // The settings pile up within this test: LANG still names ru_RU when LC_NUMERIC turns the result
  // to a point.
  setenv("LANG", "ru_RU.UTF-8", 1);
  EXPECT_EQ(ReadDecimalSeparator(), ',');

  setenv("LC_NUMERIC", "en_US.UTF-8", 1);  // LC_NUMERIC overrides LANG
  EXPECT_EQ(ReadDecimalSeparator(), '.');

  setenv("LC_ALL", "ru_RU.UTF-8", 1);  // LC_ALL overrides both
  EXPECT_EQ(ReadDecimalSeparator(), ',');
}

TEST_F(LocaleEnvironment, ALocaleWhoseDecimalPointIsADigitGivesThePoint) {
  setenv("LC_ALL", "xx_DIGIT.UTF-8", 1);
  // Without this check a locale that failed to load would pass too, since the fallback is the same
  // point.
  ASSERT_EQ(ReadLocaleDecimalPoint(), std::optional<std::string>("5"));  // the locale really says "5"
  EXPECT_EQ(ReadDecimalSeparator(), '.');
}

TEST_F(LocaleEnvironment, AnUnknownLocaleFallsBackToThePoint) {
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_FALSE(ReadLocaleDecimalPoint().has_value());
  EXPECT_EQ(ReadDecimalSeparator(), '.');
}

}  // namespace
}  // namespace stelvaro
