// The separator from the thread locale's LOCALE_SDECIMAL, with the user's own
// setting in the Regional options where the thread runs in the user's locale.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "platform/decimal_separator.h"

namespace stelvaro {
namespace {

// Runs the thread in `locale` while it exists, and gives the user's locale a
// decimal separator of the test's choosing; both set back afterwards.
class ThreadLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    previousLocale_ = GetThreadLocale();
    wchar_t buffer[16] = {};
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 16), 0);
    previousUserSeparator_ = buffer;
  }
  void TearDown() override {
    SetThreadLocale(previousLocale_);
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previousUserSeparator_.c_str());
  }

  static char ReadIn(LCID locale) {
    EXPECT_TRUE(SetThreadLocale(locale));
    return ReadDecimalSeparator();
  }

  LCID previousLocale_ = 0;
  std::wstring previousUserSeparator_;
};

TEST_F(ThreadLocale, TheSeparatorOfTheThreadsLocale) {
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), SORT_DEFAULT)), ',');
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT)), '.');
  EXPECT_EQ(ReadIn(MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT)), ',');
}

// The setting is read as the characters it holds, in UTF-8; only one ASCII
// character that can separate serves.
TEST_F(ThreadLocale, TheUsersOwnSettingIsSeenWholeAndOnlyOneUsableAsciiCharacterServes) {
  struct Case {
    const wchar_t* userSetting;
    std::optional<std::string> read;
    char separator;
  };
  const Case cases[] = {
      {L"/", "/", '/'},
      {L",", ",", ','},
      {L".", ".", '.'},
      {L",,", ",,", '.'},  // two characters
      {L"5", "5", '.'},    // a digit cannot separate
      {L"e", "e", '.'},
      {L"\u00e9", "\xc3\xa9", '.'},  // "é": one byte in the ANSI code page, none of ASCII
      {L"\u00b7", "\xc2\xb7", '.'},  // the middle dot, 0xB7 in code page 1252
      {L"\u066b", "\xd9\xab", '.'},  // the Arabic decimal separator, in no Western code page
  };
  const LCID user = GetUserDefaultLCID();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read.value_or("(failed)"));
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.userSetting));
    ASSERT_TRUE(SetThreadLocale(user));
    EXPECT_EQ(ReadLocaleDecimalPoint(), c.read);
    EXPECT_EQ(ReadDecimalSeparator(), c.separator);
  }
}

}  // namespace
}  // namespace stelvaro
