// The separator from the thread locale's LOCALE_SDECIMAL, with the user's own
// setting in the Regional options where the thread runs in the user's locale.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "calc/decimal_separator.h"

namespace stelvaro {
namespace {

// Runs the thread in `locale` while it exists, and gives the user's locale a
// decimal separator of the test's choosing; both set back afterwards.
class ThreadLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLocale_ = GetThreadLocale();
    char buffer[16] = {};
    ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, sizeof buffer), 0);
    previousUserSeparator_ = buffer;
  }
  void TearDown() override {
    SetThreadLocale(previousLocale_);
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previousUserSeparator_.c_str());
  }

  static char ReadIn(LCID locale) {
    EXPECT_TRUE(SetThreadLocale(locale));
    return ReadDecimalSeparator();
  }

  LCID previousLocale_ = 0;
  std::string previousUserSeparator_;
};

TEST_F(ThreadLocale, TheSeparatorOfTheThreadsLocale) {
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT)), ',');
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)), '.');
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT)), ',');
}

TEST_F(ThreadLocale, TheUsersOwnSettingLongerOrUnusableGivesThePoint) {
  struct Case {
    const char* userSetting;
    std::optional<std::string> read;
    char separator;
  };
  const Case cases[] = {
      {"/", "/", '/'}, {",", ",", ','}, {",,", std::nullopt, '.'},  // does not fit: the read itself fails
      {"5", "5", '.'},                                              // read, but a digit cannot separate
      {"e", "e", '.'},
  };
  const LCID user = GetUserDefaultLCID();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userSetting);
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.userSetting));
    ASSERT_TRUE(SetThreadLocale(user));
    EXPECT_EQ(ReadLocaleDecimalPoint(), c.read);
    EXPECT_EQ(ReadDecimalSeparator(), c.separator);
  }
}

}  // namespace
}  // namespace stelvaro
