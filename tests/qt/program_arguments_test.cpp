// The window program takes no command-line arguments: whatever follows its
// name, the toolkit's own options included, the window comes up as without
// them. Each run goes through the program's own entry, on the platform that
// QT_QPA_PLATFORM names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <string>
#include <vector>

#include "qt/program.h"
#include "qt/t_application.h"
#include "qt/t_form1.h"

namespace stelvaro {
namespace {

struct Seen {
  QString platform, style, title, caption;
  Qt::LayoutDirection direction = Qt::LeftToRight, menuDirection = Qt::LeftToRight;
  QRect geometry;
  QStringList arguments;
  int exitCode = -1;

  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out) {
  *out << "platform " << seen.platform.toStdString() << ", style " << seen.style.toStdString() << ", title "
       << seen.title.toStdString() << ", caption '" << seen.caption.toStdString() << "', directions " << seen.direction
       << '/' << seen.menuDirection << ", geometry " << seen.geometry.x() << ',' << seen.geometry.y() << ' '
       << seen.geometry.width() << 'x' << seen.geometry.height() << ", arguments '"
       << seen.arguments.join(' ').toStdString() << "', exit " << seen.exitCode;
}

// Runs the program with these arguments after its name; the window is closed
// as soon as the loop runs.
Seen RunWith(std::vector<std::string> arguments) {
  std::string name = "Stelvaro";
  std::vector<char*> argv{name.data()};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(argv.size()) - 1;
  Seen seen;
  seen.exitCode = RunProgram(argc, argv.data(), [&seen](TApplication& application) {
    seen.platform = QGuiApplication::platformName();
    seen.style = QApplication::style()->name();
    seen.title = application.Title();
    seen.direction = QGuiApplication::layoutDirection();
    seen.arguments = QCoreApplication::arguments();
    QTimer::singleShot(0, &application, [&seen, &application] {
      TForm1* form = application.MainForm();
      seen.caption = form->windowTitle();
      seen.menuDirection = form->Named<QMenuBar>("MainMenu1")->layoutDirection();
      seen.geometry = form->geometry();
      form->close();
    });
  });
  return seen;
}

// Arguments after the program's name, under a name for the test's own.
struct Arguments {
  const char* name;
  std::vector<std::string> words;
};

void PrintTo(const Arguments& arguments, std::ostream* out) {
  for (const std::string& word : arguments.words) *out << word << ' ';
}

class ProgramArguments : public ::testing::TestWithParam<Arguments> {};

TEST_P(ProgramArguments, ChangeNothing) {
  const Seen plain = RunWith({});
  ASSERT_EQ(plain.platform, "offscreen");
  ASSERT_EQ(plain.exitCode, 0);
  ASSERT_EQ(plain.arguments, QStringList{"Stelvaro"});
  ASSERT_EQ(plain.title, "program_arguments_tests");  // still from the executable's file name
  EXPECT_EQ(RunWith(GetParam().words), plain);
}

INSTANTIATE_TEST_SUITE_P(ToolkitOptionsAndOthers, ProgramArguments,
                         ::testing::Values(Arguments{"Reverse", {"-reverse"}},
                                           Arguments{"StyleApart", {"-style", "windows"}},
                                           Arguments{"StyleJoined", {"-style=windows"}},
                                           Arguments{"Platform", {"-platform", "xyz"}},
                                           Arguments{"AfterDoubleDash", {"--", "-reverse", "file.txt"}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace stelvaro
