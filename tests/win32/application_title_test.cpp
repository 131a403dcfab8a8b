// The application's title as the locale lower-cases it.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <utility>

#include "form/application_title.h"
#include "win32/locale_lower_case.h"
#include "win32/wide_text.h"

namespace stelvaro {
namespace {

// The cut is at the first full stop of the file name, not the last, so "my.tool.exe" gives "my";
// the stop in the folder "x.y" does not count. The first letter keeps its case.
TEST(ApplicationTitle, FileNameCutAtTheFirstFullStopWithTheRestInTheLocalesLowerCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Programs\\CALC.EXE", "Calc"},
      {"C:\\x.y\\my.tool.exe", "my"},
      {"D:\\MyTool.EXE", "Mytool"},
      {"C:\\Programs\\Stelvaro", "Stelvaro"},
      {"C:\\Programs\\ПРОГРАММА.exe", "Программа"},
      {"D:/Tools/ÄRGER.exe", "Ärger"},
      {"\\\\server\\share\\Stelvaro.exe", "Stelvaro"},
  };
  for (const auto& [path, title] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ApplicationTitle(path, "\\/", LocaleLowerCase), title);
  }
  // With no full stop to cut at, 300 letters are limited to 255, counted in wide characters.
  EXPECT_EQ(Widen(ApplicationTitle(std::string(300, 'A'), "\\/", LocaleLowerCase)).size(), 255u);
}

}  // namespace
}  // namespace stelvaro
