// Rules of the window that need no window: the title, the error texts, the
// box's shaping of long texts, the window's place on the screen.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "app/application_title.h"
#include "app/box_display_text.h"
#include "app/fatal_error.h"
#include "calc/error_text.h"
#include "ui/frame_placement.h"

namespace stelvaro {
namespace {

// Pins the text and geometry rules behind the program's boxes and window as plain functions, so no
// window or QApplication is created here. Most tests walk a table of inputs and expected results
// and attach the row's input or name to a failure. The tests share no state and can run in any
// order.
TEST(ApplicationTitle, FromTheExecutablesFileName) {
  // The directory is dropped first, so the dot in /a.b/ does not count. The name then ends at its
  // first dot, not its last: my.tool.exe gives my, and .hidden gives nothing. The first letter
  // keeps its case and the rest goes to lower case, Cyrillic included.
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/stelvaro", "stelvaro"},
      {"/usr/libexec/stelvaro/Stelvaro", "Stelvaro"},
      {"/opt/CALC.EXE", "Calc"},
      {"/x/my.tool.exe", "my"},
      {"MyTool.EXE", "Mytool"},
      {"/a.b/NoDot", "Nodot"},
      {"/usr/bin/ПРОГРАММА", "Программа"},
      {"/bin/.hidden", ""},
  };
  for (const auto& [path, title] : cases)
    EXPECT_EQ(ApplicationTitle(QString::fromUtf8(path)), QString::fromUtf8(title)) << path;
  // Longer names are cut to 255 code units.
  EXPECT_EQ(ApplicationTitle(QString(300, QLatin1Char('a'))).size(), 255);
}

TEST(FitFrameOnScreen, KeepsTheDesignedPlaceWhereItFitsElseMovesTheLeast) {
  // The frame spans x 375 to 990 and y 30 to 403, which is why 990x403 is the smallest screen at
  // the origin that leaves it alone. On a 960 wide screen x becomes 960 - 615 = 345; on a 380 high
  // one y becomes 380 - 373 = 7.
  const QRect designed(375, 30, 615, 373);
  const struct {
    const char* name;
    QRect available, placed;
  } cases[] = {
      {"fits: kept", QRect(0, 0, 1920, 1080), designed},
      {"fits to the pixel: kept", QRect(0, 0, 990, 403), designed},
      {"scaled by 2 from 1920x1080: pulled left", QRect(0, 0, 960, 540), QRect(345, 30, 615, 373)},
      {"short: pulled up", QRect(0, 0, 1920, 380), QRect(375, 7, 615, 373)},
      {"a panel at the top: pushed down", QRect(0, 40, 1920, 1040), QRect(375, 40, 615, 373)},
      {"a second screen to the left", QRect(-1280, 0, 1280, 1024), QRect(-615, 30, 615, 373)},
      {"smaller than the frame: cut to it", QRect(0, 0, 600, 300), QRect(0, 0, 600, 300)},
      {"no screen: kept", QRect(), designed},
  };
  for (const auto& c : cases) EXPECT_EQ(FitFrameOnScreen(designed, c.available), c.placed) << c.name;
}

TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
  // Only the last byte decides. ')', ',' and '-' sort below '.', so they get no stop. Bytes of a
  // UTF-8 letter are 0x80 or more and must compare as unsigned; as signed chars they would be
  // negative and lose the stop.
  const std::pair<std::string, std::string> cases[] = {
      {"Floating point overflow", "Floating point overflow."},
      {"abc1", "abc1."},
      {"Why?", "Why?."},  // '?' lies above '.'
      {"Done.", "Done."},
      {"(see above)", "(see above)"},
      {"a, b,", "a, b,"},
      {"end -", "end -"},
      {"", ""},
      {"Ошибка", "Ошибка."},  // a UTF-8 letter ends in a byte above '.'
  };
  for (const auto& [message, text] : cases) EXPECT_EQ(ErrorBoxText(message), text) << message;
}

TEST(ElideMiddleForBox, KeepsStartAndEndOfALongTextBetweenWholeCharacters) {
  const QString a(600, QLatin1Char('a')), b(600, QLatin1Char('b'));
  EXPECT_EQ(ElideMiddleForBox(QString(1000, QLatin1Char('x'))), QString(1000, QLatin1Char('x')));
  // The default limit is 1000 code units, half for each end. The ellipsis comes on top, so the
  // result has 1001.
  EXPECT_EQ(ElideMiddleForBox(a + b), a.left(500) + QChar(0x2026) + b.right(500));
  EXPECT_EQ(ElideMiddleForBox(a + b, 10), "aaaaa…bbbbb");
  // A character of two code units, or a letter with its accent, that a cut
  // would split is left out whole, at either cut.
  const QString face = QString::fromUtf8("\U0001F600");
  const QString accented = QString::fromUtf8("e\u0301");
  // With limit 10 each end gets five units. In the first row the cut after unit 5 falls inside the
  // pair at units 4 and 5, so only four letters stay; the space is not refilled.
  const struct {
    const char* name;
    QString text, shown;
  } cases[] = {
      {"two code units at the first cut", QString(4, QLatin1Char('a')) + face + QString(20, QLatin1Char('b')),
       "aaaa…bbbbb"},
      {"an accented letter at the first cut", QString(4, QLatin1Char('a')) + accented + QString(20, QLatin1Char('b')),
       "aaaa…bbbbb"},
      {"two code units at the second cut", QString(20, QLatin1Char('a')) + face + QString(4, QLatin1Char('b')),
       "aaaaa…bbbb"},
      {"an accented letter at the second cut", QString(20, QLatin1Char('a')) + accented + QString(4, QLatin1Char('b')),
       "aaaaa…bbbb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ElideMiddleForBox(c.text, 10), c.shown);
  }
}

TEST(AllowBreaksInLongWords, OnlyInsideLongWordsAndBetweenWholeCharacters) {
  const QChar zwsp(0x200B);
  // The longest word, "floating", has exactly 8 letters, and a word at the limit gets no break.
  EXPECT_EQ(AllowBreaksInLongWords("'abc' is not a valid floating point value.", 8),
            "'abc' is not a valid floating point value.");
  EXPECT_EQ(AllowBreaksInLongWords("abcdefghij klmn", 4), QString("abcd") + zwsp + "efgh" + zwsp + "ij klmn");
  const QString face = QString::fromUtf8("\U0001F600"), accented = QString::fromUtf8("e\u0301");
  // Unlike the eliding above, nothing may be lost here: the break moves behind the character it
  // would split.
  EXPECT_EQ(AllowBreaksInLongWords("abc" + face + "d", 4), "abc" + face + zwsp + "d");
  EXPECT_EQ(AllowBreaksInLongWords("abcd" + QString(QChar(0x0301)) + "e", 4),
            "abcd" + QString(QChar(0x0301)) + zwsp + "e");
  EXPECT_EQ(AllowBreaksInLongWords("abc" + accented + "f", 4), "abc" + accented + zwsp + "f");
}

TEST(FatalErrorText, NamesClassModuleAndAddress) {
  const std::string text = FatalErrorText("EConvertError", "stelvaro", reinterpret_cast<const void*>(0x1234), "bad");
  EXPECT_EQ(text, "Exception EConvertError in module stelvaro at 0x1234.\nbad.");
  // Only the end is compared, which leaves the printed form of a null address open. The message
  // follows the full stop rule of ErrorBoxText: "bad" gains one, "done." does not.
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "done.").ends_with("\ndone."));
  // An empty message adds no stop of its own; the one seen here closes the first line.
  EXPECT_TRUE(FatalErrorText("E", "m", nullptr, "").ends_with(".\n"));
}

}  // namespace
}  // namespace stelvaro
