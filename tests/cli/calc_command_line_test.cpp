/*
 * Runs the calculator's command line in-process on string streams and checks the exit status and
 * the texts it leaves on standard output and standard error. Calc carries the arguments and an
 * input text into RunStelvaroCalc and returns all three as a CalcRun; tests that need a failed
 * stream or a chosen convention call RunStelvaroCalc themselves. The status is 0 for success, 1
 * when a calculation, a record or a stream failed, and 2 for bad usage. Tests that compare
 * formatted numbers pass --separator, since the default comes from the locale. Those that need
 * files write them under the temporary directory of gtest and remove them at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "tests/cli/windows_messages.h"
#endif

#include "cli/batch.h"
#include "cli/calc_command_line.h"

namespace stelvaro {
namespace {

struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

// The arguments are views, so the strings behind them have to live until the call returns;
// temporaries made in the call's own argument list do.
CalcRun Calc(std::vector<std::string_view> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunStelvaroCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Holds for a wrist of 17 with the comma as separator. It is eight lines long, which is why runs
// that fail at the weight or the calorie norm have 8 lines before the failure in the table below.
constexpr const char* kBody17 =
    "При запястьи 17 см.\n"
    "обхват груди составит около 110,5 см.\n"
    "обхват бицепса составит около 39,78 см.\n"
    "обхват талии составит около 77,35 см.\n"
    "обхват бедра составит около 58,56 см.\n"
    "обхват бедер составит около 93,92 см.\n"
    "обхват шеи составит около 40,88 см.\n"
    "обхват предплечья составит около 32,05 см.\n";

// What the system says of an input that cannot be opened: the C library's
// text on Linux; on Windows, Windows' own, for the failure the test itself
// meets when it opens the path.
std::string OpenFailureText([[maybe_unused]] const std::filesystem::path& path,
                            [[maybe_unused]] std::string_view linuxText) {
#ifdef _WIN32
  return testing::WindowsMessage(testing::OpenFailure(path));
#else
  return std::string(linuxText);
#endif
}

// A row's arguments as one line, for the trace of a failing row.
std::string Joined(const std::vector<std::string_view>& args) {
  std::string line;
  for (std::string_view arg : args) line.append(line.empty() ? "" : " ").append(arg);
  return line;
}

// The named choices stand for 1,2, 17 and -497 here: 80 kg gives 96 grams of protein, 384 kcal
// from it, and a new norm of 3022 less 497.
TEST(StelvaroCalc, PrintsWhatGoWrites) {
  const CalcRun run = Calc({"--wrist", "17", "--weight", "80", "--life", "active", "--gain", "normally", "--goal",
                            "lose", "--separator", ","});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, std::string(kBody17) +
                         "Ваша норма калорий в сутки 3022 ккал\n"
                         "Протеина в сутки  96 грамм\n"
                         "Что составит  384 ккал\n"
                         "Новая норма калорий  2525 ккал\n");
  EXPECT_EQ(run.err, "");
}

// Under the point, the way of life has to supply "0.8" and not "0,8", or the protein factor would
// be rejected. 80 times 0.8 gives 64 grams; 17.5 times 6.5 is 113.75, shown with four digits as
// 113.8.
TEST(StelvaroCalc, NamedChoicesFollowTheSeparatorInForce) {
  const CalcRun run = Calc({"--wrist", "17.5", "--weight", "80", "--life", "sedentary", "--gain", "hard", "--goal",
                            "gain", "--separator", "."});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Протеина в сутки  64 грамм\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("обхват груди составит около 113.8 см.\n"), std::string::npos) << run.out;
}

TEST(StelvaroCalc, AnErrorPrintsTheLinesBeforeItAndTheBoxText) {
  // Weight-gain chosen, way of life not: the calorie line, then the error.
  const CalcRun run =
      Calc({"--wrist", "17", "--weight", "80", "--gain", "normally", "--goal-offset", "5", "--separator", ","});
  // A failed calculation still leaves its finished lines on standard output. The goal offset of 5
  // is not reached, because the protein factor is read before it.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(kBody17) + "Ваша норма калорий в сутки 3022 ккал\n");
  EXPECT_EQ(run.err, "stelvaro-calc: --life: '' is not a valid floating point value.\n");

  // The options the error concerns are named, the message kept as the box
  // shows it: the one that held a text that is no number, or those a value
  // too large for a double was computed from.
  const struct {
    std::vector<std::string_view> args;
    // 0 when the wrist fails, 8 after the body lines, then 9, 10 and 11 as the calorie norm, the
    // protein and the protein's calories are added. A weight of 1e308 with a protein factor of 1
    // gets to 10: the protein still fits a double, four times the protein does not.
    std::size_t linesBefore;
    // Names the option that was typed: the calorie factor is reported as --gain in one row and as
    // --calorie-factor in another.
    std::string_view err;
  } named[] = {
      {{"--wrist", "abc", "--weight", "80"}, 0, "--wrist: 'abc' is not a valid floating point value."},
      {{"--wrist", "17", "--weight", " 8 0"}, 8, "--weight: ' 8 0' is not a valid floating point value."},
      {{"--wrist", "17", "--weight", "80", "--gain", "easily", "--protein-factor", "x"},
       9,
       "--protein-factor: 'x' is not a valid floating point value."},
      {{"--wrist", "17", "--weight", "80", "--gain", "easily", "--life", "active", "--goal-offset", "1.5"},
       11,
       "--goal-offset: '1.5' is not a valid floating point value."},
      {{"--wrist", "1e309", "--weight", "80"}, 0, "--wrist: Floating point overflow."},  // the wrist itself
      {{"--wrist", "3e307", "--weight", "80"}, 0, "--wrist: Floating point overflow."},  // the chest
      {{"--wrist", "17", "--weight", "1e309"}, 8, "--weight: Floating point overflow."},
      {{"--wrist", "17", "--weight", "1e308", "--gain", "normally"},
       8,
       "--weight and --gain: Floating point overflow."},
      {{"--wrist", "17", "--weight", "80", "--calorie-factor", "1e400"},
       8,
       "--weight and --calorie-factor: Floating point overflow."},
      {{"--wrist", "17", "--weight", "1,5e308", "--calorie-factor", "1e-300", "--life", "athlete"},
       9,
       "--weight and --life: Floating point overflow."},  // the protein
      {{"--wrist", "17", "--weight", "1e308", "--calorie-factor", "1e-300", "--protein-factor", "1"},
       10,
       "--weight and --protein-factor: Floating point overflow."},  // the protein's calories
      {{"--wrist", "17", "--weight", "80", "--gain", "easily", "--life", "active", "--goal-offset", "1e400"},
       11,
       "--weight, --gain and --goal-offset: Floating point overflow."},
  };
  for (const auto& c : named) {
    SCOPED_TRACE(Joined(c.args));
    // The row is const, so the separator is appended to a copy. With the comma in force, 1,5e308
    // is a number and 1.5 is not.
    std::vector<std::string_view> args = c.args;
    args.insert(args.end(), {"--separator", ","});
    const CalcRun typed = Calc(args);
    EXPECT_EQ(typed.status, 1);
    EXPECT_EQ(std::count(typed.out.begin(), typed.out.end(), '\n'), c.linesBefore);
    EXPECT_EQ(typed.err, "stelvaro-calc: " + std::string(c.err) + "\n");
  }
}

// Counted in characters: a UTF-8 continuation byte starts none.
std::size_t CharacterCount(std::string_view line) {
  // The mask keeps the top two bits, which are 10 in a continuation byte. The letter П is the
  // bytes D0 9F: D0 masks to C0 and counts, 9F masks to 80 and does not, so the letter counts
  // once.
  return static_cast<std::size_t>(
      std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// No line wraps in a console of 80 columns, with the locale's separator or
// any that --separator takes.
TEST(StelvaroCalc, TheHelpFitsSeventyNineColumns) {
  // Holds the option texts as strings that outlive the loop below, because the views handed to
  // Calc only point into them.
  std::vector<std::vector<std::string>> runs = {{"--help"}};
  // Tries every byte value but 0 and leaves it to the program to refuse those that cannot
  // separate.
  for (int code = 1; code < 256; ++code)
    runs.push_back({"--help", "--separator", std::string(1, static_cast<char>(code))});
  std::size_t shown = 0;
  for (const std::vector<std::string>& run : runs) {
    const CalcRun help = Calc(std::vector<std::string_view>(run.begin(), run.end()));
    if (help.status == 2) continue;  // a separator --separator refuses
    // For the plain --help run this shows 45, the code of the option's own first dash, as that run
    // has no separator.
    SCOPED_TRACE("separator code " + std::to_string(static_cast<unsigned char>(run.back()[0])));
    ASSERT_EQ(help.status, 0) << help.err;
    ++shown;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(CharacterCount(line), 79u) << line;
  }
  // The 94 printable ASCII characters other than the blank, less ten digits, plus, minus, E and e,
  // leave 80. Without this count the loop would also pass if the program refused them all, since a
  // status of 2 skips the checks.
  EXPECT_EQ(shown, 81u);  // the locale's, and the 80 printable ASCII characters --separator takes
}

// Windows users type /? for the help; elsewhere it is a name like any other.
TEST(StelvaroCalc, SlashQuestionMarkAsksForTheHelpOnlyUnderTheWindowsConvention) {
  // Takes the convention as an argument, so both behaviours are checked on whichever system the
  // tests run.
  const auto run = [](std::vector<std::string_view> args, CommandLineConvention convention) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = RunStelvaroCalc(args, in, out, err, convention);
    return CalcRun{status, out.str(), err.str()};
  };
  const CalcRun help = Calc({"--help"});
  // The first list spells out its type so that the type of the whole list can be deduced; the bare
  // braces after it then take the same type.
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"/?"}, {"--batch", "/?"}, {"--wrist", "17", "/?"}}) {
    SCOPED_TRACE(Joined(args));
    // The help is given even where the arguments are otherwise incomplete, as with --wrist and no
    // --weight.
    const CalcRun windows = run(args, CommandLineConvention::Windows);
    EXPECT_EQ(windows.status, 0) << windows.err;
    EXPECT_EQ(windows.out, help.out);
  }
  const CalcRun gnu = run({"/?"}, CommandLineConvention::Gnu);
  EXPECT_EQ(gnu.status, 2);
  EXPECT_EQ(gnu.err, "stelvaro-calc: '/?': files are read only with --batch\n");
  // As a value it stays a value.
  EXPECT_EQ(run({"--wrist", "/?", "--weight", "80"}, CommandLineConvention::Windows).err,
            "stelvaro-calc: --wrist: '/?' is not a valid floating point value.\n");
}

TEST(StelvaroCalc, BadUsageIsOneLineNamingTheOptionAndExitsWithTwo) {
  const struct {
    std::vector<std::string_view> args;
    // Given without the program name and the line break, which the check below adds. One complaint
    // is expected even where more is wrong: with no arguments at all, the wrist is named and the
    // weight is not.
    std::string_view err;
  } bad[] = {
      {{}, "--wrist: missing (see stelvaro-calc --help)"},
      {{"--wrist", "17"}, "--weight: missing (see stelvaro-calc --help)"},
      {{"--wrist", "17", "--weight"}, "--weight: missing value"},
      {{"--wrist=17", "--weight=80", "--life", "lazy"}, "--life: unknown choice 'lazy'"},
      {{"--wrist", "17", "--weight", "80", "--life", "active", "--protein-factor", "1"},
       "--life and --protein-factor both set the same factor"},
      {{"--wrist", "17", "--wrist", "18", "--weight", "80"}, "--wrist: given twice"},
      {{"--wrist", "17", "--weight", "80", "--separator", ",,"},
       "--separator: takes exactly one ASCII character, not ',,'"},
      {{"--wrist", "17", "--weight", "80", "--separator", "\xc3\xa9"},  // "é": one character, but no ASCII one
       "--separator: takes exactly one ASCII character, not '\xc3\xa9'"},
      {{"--wrist", "17", "--weight", "80", "--separator", "\xb7"},  // a Latin-1 middle dot: no UTF-8 at all
       "--separator: takes exactly one ASCII character, not '\xb7'"},
      {{"--wrist", "17", "--weight", "80", "--colour", "red"}, "--colour: unknown option"},
      {{"--wrist", "17", "--weight", "80", "--colour=red"}, "--colour: unknown option"},
      {{"--w", "17"}, "--w: ambiguous option"},
      {{"--batch=yes"}, "--batch: takes no value"},
      {{"-x"}, "-x: unknown option"},
      {{"--batch", "--wrist", "17"}, "--wrist: --batch reads wrist and weight from its records"},
      {{"--batch", "--goal", "lose"}, "--goal: --batch reads the factors from its records"},
      {{"--wrist", "17", "--weight", "80", "--numbers"}, "--numbers: goes with --batch"},
      {{"--wrist", "17", "--weight", "80", "records.tsv"}, "'records.tsv': files are read only with --batch"},
      {{"--", "--wrist", "17", "--weight", "80"}, "'--wrist': files are read only with --batch"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(Joined(c.args));
    const CalcRun run = Calc(c.args);
    EXPECT_EQ(run.status, 2) << c.err;
    // Unlike a failed calculation, which prints the lines it finished, bad usage leaves standard
    // output empty.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "stelvaro-calc: " + std::string(c.err) + "\n");
  }
}

TEST(StelvaroCalc, RefusesASeparatorThatWouldChangeTheNumbers) {
  // "5" would turn "1,2" into 152; a tab or a line break would split the
  // batch's fields and lines; a sign, E, e or blank would be read as part of
  // a number.
  for (const char* separator : {"5", "0", "+", "-", "E", "e", " ", "\t", "\n", "\r", "\x7f"}) {
    // Shows the code, because a tab, a line break or a control character could not be read in the
    // trace.
    SCOPED_TRACE("separator code " + std::to_string(int(separator[0])));
    const CalcRun run = Calc({"--batch", "--separator", separator});
    EXPECT_EQ(run.status, 2) << int(separator[0]);
    EXPECT_EQ(run.err, "stelvaro-calc: --separator: '" + std::string(separator) +
                           "' cannot be the decimal separator (no digit, sign, E, e, blank or control character)\n");
  }
  // A slash is accepted, so 17/5 is seventeen and a half; times 6.5 that is 113.75, written 113/8.
  // No factors are given, so the test looks for the chest line and not for a status of 0.
  const CalcRun slash = Calc({"--wrist", "17/5", "--weight", "80", "--separator", "/"});
  EXPECT_NE(slash.out.find("обхват груди составит около 113/8 см.\n"), std::string::npos) << slash.err;
}

TEST(StelvaroCalc, GnuOptionForms) {
  const CalcRun spaced = Calc({"--wrist", "17", "--weight", "80", "--life", "active", "--gain", "normally", "--goal",
                               "lose", "--separator", ","});
  // The last row gives the numbers behind the named choices, 1,2 for active, 17 for normally and
  // -497 for lose, so its output has to be the same. In the second, --goal is taken as itself
  // although --goal-offset begins with it too, whereas --w, which fits both --wrist and --weight,
  // is refused as ambiguous in the usage test.
  const std::vector<std::vector<std::string_view>> same = {
      {"--wrist=17", "--weight=80", "--life=active", "--gain=normally", "--goal=lose", "--separator=,"},
      {"--wri", "17", "--wei=80", "--li", "active", "--ga=normally", "--goal", "lose", "--sep", ","},  // abbreviated
      {"--goal-offset", "-497", "--weight", "80", "--calorie-factor=17", "--protein-factor", "1,2", "--separator", ",",
       "--wrist", "17"},  // a value that starts with "-" is still a value
  };
  for (const auto& args : same) {
    SCOPED_TRACE(Joined(args));
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, spaced.out);
  }
  for (const std::string_view version : {"--version", "-V", "--vers"}) {
    SCOPED_TRACE(version);
    const CalcRun run = Calc({version});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "stelvaro-calc 3.0\n");
  }
  for (const std::string_view help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const CalcRun run = Calc({help});
    EXPECT_EQ(run.status, 0);
    // Just the beginning and some option names are fixed here, so other wording can change without
    // touching this test.
    EXPECT_TRUE(run.out.starts_with("usage: stelvaro-calc")) << run.out;
    for (const char* option : {"--batch", "--numbers", "--header", "--version", "--separator"}) {
      EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
  }
}

TEST(StelvaroCalc, NumbersAndHeaderForSpreadsheets) {
  const std::string input =
      "17\t80\t1,2\t17\t-497\n"
      "1e-5\t80\t\t17\t-497\n"  // stops at the protein factor
      "abc\t80\t1,2\t17\t-497\n";
  const CalcRun run = Calc({"--batch", "--numbers", "--header", "--separator", ","}, input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "stelvaro-calc: 2 of 3 records failed\n");
  // A row has thirteen fields, twelve numbers and the error, so a good record ends in a tab with
  // nothing after it. The second record stops after the calorie norm: three empty numbers, hence
  // four tabs before the message. The third has no numbers, hence twelve tabs.
  EXPECT_EQ(run.out,
            "wrist\tchest\tbiceps\twaist\tthigh\thips\tneck\tforearm\tcalorie_norm\tprotein_g\tprotein_kcal\t"
            "goal_calorie_norm\terror\n"
            "17\t110,5\t39,78\t77,35\t58,56\t93,92\t40,88\t32,05\t3022\t96\t384\t2525\t\n"
            "1E-5\t6,5E-5\t2,34E-5\t4,55E-5\t3,445E-5\t5,525E-5\t2,405E-5\t1,885E-5\t3022\t\t\t\t"
            "'' is not a valid floating point value.\n" +
                std::string(12, '\t') + "'abc' is not a valid floating point value.\n");

  // Captions with a header; the header alone for no input.
  const CalcRun captions = Calc({"--batch", "--header", "--separator", ","}, "17\t80\t1,2\t17\t-497\n");
  EXPECT_TRUE(captions.out.ends_with("\tНовая норма калорий  2525 ккал\t\n")) << captions.out;
  // Compares where the first line ends, so the header printed for an empty input must be as long
  // as the one printed above the captions.
  EXPECT_EQ(Calc({"--batch", "--header"}).out.find('\n'), captions.out.find('\n'));
}

TEST(StelvaroCalc, BatchReadsTheNamedFilesAndDashForStandardInput) {
  const std::filesystem::path directory = std::filesystem::path(::testing::TempDir()) / "stelvaro-batch-files";
  std::filesystem::create_directories(directory);
  const auto write = [&](const char* name, std::string_view text) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the program opens it.
    std::ofstream(directory / name) << text;
    return (directory / name).string();
  };
  const std::string first = write("first.tsv", "17\t80\t1,2\t17\t-497\n18\t80\t1,2\t17\t-497");  // no last line break
  const std::string second = write("second.tsv", "19\t80\t1,2\t17\t-497\n");
  const std::string missing = (directory / "missing.tsv").string();

  // Inputs are read in the order named, with standard input in the place of the dash. The first
  // file lacks its last line break, yet its record 18 must not run into the 20 that follows. An
  // option after the file names is still an option.
  const CalcRun run = Calc({"--batch", "--numbers", first, "-", second, "--separator", ","}, "20\t1\t1\t1\t1\n");
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> wrists;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) wrists.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(wrists, (std::vector<std::string>{"17", "18", "20", "19"}));

  // Like cat: a file that cannot be read is named, the others are still read, the status is 1.
  const CalcRun partly = Calc({"--batch", "--numbers", missing, second, directory.string(), "--separator", ","});
  EXPECT_EQ(partly.status, 1);
  EXPECT_EQ(partly.out.substr(0, 3), "19\t");
  EXPECT_EQ(partly.err, "stelvaro-calc: " + missing + ": " + OpenFailureText(missing, "No such file or directory") +
                            "\nstelvaro-calc: " + directory.string() + ": " +
                            OpenFailureText(directory, "Is a directory") + "\n");
  // Has to come after the expected messages are built, because on Windows OpenFailureText opens
  // the directory itself to learn the failure.
  std::filesystem::remove_all(directory);
}

// As Notepad saves UTF-8: the mark starts each input, and only there is it
// not part of a field.
TEST(StelvaroCalc, AByteOrderMarkStartingAnInputIsSkipped) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string records = "17\t80\t1,2\t17\t-497\n18\t95\t1,7\t18\t314\n";
  const std::vector<std::string_view> batch = {"--batch", "--numbers", "--separator", ","};
  const struct {
    const char* name;
    // The same input with and without the mark, which must give equal runs. The mark alone
    // therefore counts as empty input, and the mark with a line break as one empty record.
    std::string marked, plain;
  } cases[] = {
      {"records", mark + records, records},
      {"CRLF records", mark + "17\t80\t1,2\t17\t-497\r\n", "17\t80\t1,2\t17\t-497\r\n"},
      {"the mark alone", mark, ""},
      {"the mark and an empty line", mark + "\n", "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcRun marked = Calc(batch, c.marked), plain = Calc(batch, c.plain);
    EXPECT_EQ(marked.status, plain.status);
    EXPECT_EQ(marked.out, plain.out);
    EXPECT_EQ(marked.err, plain.err);
  }

  // Each named input may start with one: two files and standard input.
  const std::filesystem::path directory = std::filesystem::path(::testing::TempDir()) / "stelvaro-marked-files";
  std::filesystem::create_directories(directory);
  const std::string first = (directory / "first.tsv").string(), second = (directory / "second.tsv").string();
  // Binary mode keeps Windows from turning the line breaks into CRLF, so the file holds exactly
  // the mark and the records.
  std::ofstream(first, std::ios::binary) << mark << records;
  std::ofstream(second, std::ios::binary) << mark << records;
  const CalcRun files = Calc({"--batch", "--numbers", "--separator", ",", first, "-", second}, mark + records);
  EXPECT_EQ(files.status, 0) << files.err;
  // Three marked inputs must answer like their records joined into a single unmarked one.
  EXPECT_EQ(files.out, Calc(batch, records + records + records).out);
  std::filesystem::remove_all(directory);

  // Anywhere else it is a character of its field, as any other would be.
  const std::string expected = std::string(12, '\t') + "'" + mark + "17' is not a valid floating point value.\n";
  // Here the mark starts a line but not the input, as other records come before it, so it stays in
  // the wrist field.
  EXPECT_TRUE(Calc(batch, records + mark + "17\t80\t1,2\t17\t-497\n").out.ends_with(expected));
  // Of two marks in a row the first is skipped; the second belongs to the field and is quoted with
  // it.
  EXPECT_EQ(Calc(batch, mark + mark + "17\t80\t1,2\t17\t-497\n").out, expected);
}

TEST(StelvaroCalc, ABatchWithFailedRecordsAnswersThemAllAndExitsWithOne) {
  const std::string good = "17\t80\t1,2\t17\t-497\n";
  const std::string bad = "abc\t80\t1,2\t17\t-497\n";
  const struct {
    std::string input;
    int status;
    // The noun follows the total and not the failures: "1 of 1 record", but "1 of 2 records".
    // Without a failed record nothing is written, which includes an empty input.
    std::string_view err;
  } cases[] = {
      {"", 0, ""},
      {good + good, 0, ""},
      {bad, 1, "stelvaro-calc: 1 of 1 record failed\n"},
      {bad + good + bad, 1, "stelvaro-calc: 2 of 3 records failed\n"},
      {good + "17\t80\n", 1, "stelvaro-calc: 1 of 2 records failed\n"},  // the wrong shape counts too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const CalcRun run = Calc({"--batch", "--separator", ","}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    // One line out for one line in, whether the record failed or not. Comparing the counts works
    // because each non-empty input here ends in a line break.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), std::count(c.input.begin(), c.input.end(), '\n'));
  }

  // One count over all the inputs, after the complaint about one that cannot be read.
  const std::filesystem::path missing = std::filesystem::path(::testing::TempDir()) / "stelvaro-no-such-file.tsv";
  // The second dash finds standard input already used up and adds no records, so the total stays
  // at two.
  const CalcRun both = Calc({"--batch", "-", missing.string(), "-", "--separator", ","}, bad + good);
  EXPECT_EQ(both.status, 1);
  EXPECT_EQ(both.err, "stelvaro-calc: " + missing.string() + ": " +
                          OpenFailureText(missing, "No such file or directory") +
                          "\nstelvaro-calc: 1 of 2 records failed\n");
}

TEST(StelvaroCalc, AStreamThatFailsIsAnErrorNotSuccess) {
  std::istringstream in("17\t80\t1,2\t17\t-497\n");
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);  // fails quietly, as a standard stream does
  const std::vector<std::string_view> single = {"--wrist", "17", "--weight", "80"};
  EXPECT_EQ(RunStelvaroCalc(single, in, out, err), 1);
  const std::vector<std::string_view> batch = {"--batch"};
  EXPECT_EQ(RunStelvaroCalc(batch, in, out, err), 1);
  // Both runs wrote to the same error stream, so the message stands there twice, once for the
  // single run and once for the batch.
  EXPECT_EQ(err.str(),
            "stelvaro-calc: write error: Input/output error\nstelvaro-calc: write error: Input/output error\n");

  std::istringstream broken("17\t80\t1,2\t17\t-497\n");
  broken.setstate(std::ios::badbit);
  // Fresh streams, since the earlier output is in a failed state and the earlier error stream
  // already holds two messages.
  std::ostringstream answered, complaint;
  EXPECT_EQ(RunStelvaroCalc(batch, broken, answered, complaint), 1);
  // No input was named on the command line, so the complaint calls it "standard input".
  EXPECT_EQ(complaint.str(), "stelvaro-calc: standard input: Input/output error\n");
}

TEST(StelvaroCalc, BatchWritesThirteenFieldsPerRecordWhateverTheInput) {
  const std::string input =
      "17\t80\t1,2\t17\t-497\n"
      "17\t80\t\t17\t-497\r\n"  // CRLF, way of life not chosen
      "abc\t80\t1,2\t17\t-497\n"
      "17\t80\n"  // too few fields
      "\n"
      "\xff\xfe\t\x01\t\t\t\t\n"  // any bytes, six fields
      "<b>17</b>\t1\t1\t1\t1\n";
  const CalcRun run = Calc({"--batch", "--separator", ","}, input);
  EXPECT_EQ(run.status, 1);
  // Just the first record succeeds: an empty factor, a wrong number of fields and a wrist that is
  // no number all count as failures.
  EXPECT_EQ(run.err, "stelvaro-calc: 6 of 7 records failed\n");
  std::vector<std::string> lines;
  std::istringstream split(run.out);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  // Ends the test if a line is missing, because the checks below index the lines up to 6.
  ASSERT_EQ(lines.size(), 7u);
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 12) << line;
  EXPECT_EQ(lines[0],
            "При запястьи 17 см.\tобхват груди составит около 110,5 см.\tобхват бицепса составит около 39,78 см.\t"
            "обхват талии составит около 77,35 см.\tобхват бедра составит около 58,56 см.\t"
            "обхват бедер составит около 93,92 см.\tобхват шеи составит около 40,88 см.\t"
            "обхват предплечья составит около 32,05 см.\tВаша норма калорий в сутки 3022 ккал\t"
            "Протеина в сутки  96 грамм\tЧто составит  384 ккал\tНовая норма калорий  2525 ккал\t");
  // The line ends with the message: no carriage return is left over, although this record came
  // with CRLF.
  EXPECT_TRUE(
      lines[1].ends_with("\tВаша норма калорий в сутки 3022 ккал\t\t\t\t'' is not a valid floating point value."));
  EXPECT_EQ(lines[2], std::string(12, '\t') + "'abc' is not a valid floating point value.");
  EXPECT_EQ(lines[3], std::string(12, '\t') + "expected 5 tab-separated fields, got 2");
  // An empty line counts as one empty field. In the same way the next record's five tabs make six
  // fields, though four of them are empty.
  EXPECT_EQ(lines[4], std::string(12, '\t') + "expected 5 tab-separated fields, got 1");
  EXPECT_EQ(lines[5], std::string(12, '\t') + "expected 5 tab-separated fields, got 6");
  EXPECT_EQ(lines[6], std::string(12, '\t') + "'<b>17</b>' is not a valid floating point value.");
}

}  // namespace
}  // namespace stelvaro
