#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/decimal_separator.h"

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

}  // namespace
}  // namespace stelvaro
