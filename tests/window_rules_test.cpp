// Rules of the window that need no window: the title, the error texts, the
// menu's access letters.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "application_title.h"
#include "error_text.h"
#include "fatal_error.h"
#include "menu_access_letters.h"

namespace stelvaro {
namespace {

TEST(ApplicationTitle, FromTheExecutablesFileName) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/stelvaro", "stelvaro"}, {"/usr/libexec/stelvaro/Stelvaro", "Stelvaro"}, {"/opt/CALC.EXE", "Calc"},     {"/x/my.tool.exe", "my"},
      {"MyTool.EXE", "Mytool"},          {"/a.b/NoDot", "Nodot"},       {"/usr/bin/ПРОГРАММА", "Программа"},
      {"/bin/.hidden", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
  EXPECT_EQ(ApplicationTitle(QString(300, QLatin1Char('a'))).size(), 255);
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"abc1", "abc1."},
      {"Why?", "Why?."},           // '?' lies above '.'
      {"Done.", "Done."},
      {"(see above)", "(see above)"},
      {"a, b,", "a, b,"},
      {"end -", "end -"},
      {"", ""},
      {"Ошибка", "Ошибка."},       // a UTF-8 letter ends in a byte above '.'
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(ErrorBoxText(message), text) << message;
}

TEST(FatalErrorText, NamesClassModuleAndAddress) {
  const std::string text = FatalErrorText("EConvertError", "stelvaro", reinterpret_cast<const void*>(0x1234), "bad");
  EXPECT_EQ(text, "Exception EConvertError in module stelvaro at 0x1234.\nbad.");
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "done.").ends_with("\ndone."));
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "").ends_with(".\n"));
}

TEST(AccessLetters, FirstFreeDigitOrLatinLetterPerLevel) {
  struct Case {
    std::vector<std::string_view> captions;
    std::vector<std::string> marked;
  };
  const Case cases[] = {
      {{"Menu", "Service", "Update"}, {"&Menu", "&Service", "&Update"}},
      {{"Clear", "Go !", "Exit"}, {"&Clear", "&Go !", "&Exit"}},
      {{"Save", "Send", "sum"}, {"&Save", "S&end", "s&um"}},       // case is ignored
      {{"Ёлка 2", "Ёж"}, {"Ёлка &2", "Ёж"}},                       // no Latin letter left: none
      {{"A&B", "!!"}, {"&A&&B", "!!"}},                             // own ampersands shown as such
      {{"1st", "1x"}, {"&1st", "1&x"}},
  };
  for (const Case& c : cases) {
    const auto positions = AccessLetterPositions(c.captions);
    std::vector<std::string> marked;
    for (std::size_t i = 0; i < c.captions.size(); ++i) marked.push_back(MarkAccessLetter(c.captions[i], positions[i]));
    EXPECT_EQ(marked, c.marked);
  }
}

}  // namespace
}  // namespace stelvaro
