/*
 * Runs the whole command-line program in-process on string streams and checks its exit status,
 * standard output and standard error together. Status 0 means the run completed, 1 that a value
 * failed to convert, and 2 that the arguments were wrong. Batch mode differs: a bad record is
 * reported in its own output line and the status stays 0. Tests that pass --separator hold a
 * SeparatorScope, so the shared decimal separator is back at its old value for the next test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "batch.h"
#include "calc_command_line.h"
#include "calc_test_support.h"

namespace stelvaro {
namespace {

using testing::SeparatorScope;

struct CalcRun {
  int status;
  std::string out;
  std::string err;
};

// An empty input puts the program at end of input from the start, which suits the runs without
// --batch. The streams are local, so their text is copied into the result before they go.
CalcRun Calc(std::vector<std::string_view> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunStelvaroCalc(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The body lines for a wrist of 17 under a comma, shared by the full run and the run that fails
// later on.
constexpr const char* kBody17 =
    "При запястьи 17 см.\n"
    "обхват груди составит около 110,5 см.\n"
    "обхват бицепса составит около 39,78 см.\n"
    "обхват талии составит около 77,35 см.\n"
    "обхват бедра составит около 58,56 см.\n"
    "обхват бедер составит около 93,92 см.\n"
    "обхват шеи составит около 40,88 см.\n"
    "обхват предплечья составит около 32,05 см.\n";

// The names stand for the factors 1,2, 17 and -497. From them 80 * 1,2 gives 96 grams, 96 * 4
// gives 384, and 3022 - 497 gives 2525.
TEST(StelvaroCalc, PrintsWhatGoWrites) {
  SeparatorScope restore('.');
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

// The scope starts with a comma, yet --separator asks for a point. The named factor must then be
// written as 0.8, or its own text would fail to convert: 80 * 0.8 = 64. The chest is 17.5 * 6.5 =
// 113.75, shown as 113.8.
TEST(StelvaroCalc, NamedChoicesFollowTheSeparatorInForce) {
  SeparatorScope restore(',');
  const CalcRun run = Calc({"--wrist", "17.5", "--weight", "80", "--life", "sedentary", "--gain", "hard", "--goal",
                        "gain", "--separator", "."});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Протеина в сутки  64 грамм\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("обхват груди составит около 113.8 см.\n"), std::string::npos) << run.out;
}

TEST(StelvaroCalc, AnErrorPrintsTheLinesBeforeItAndTheBoxText) {
  SeparatorScope restore('.');
  // Weight-gain chosen, way of life not: the calorie line, then the error.
  const CalcRun run = Calc({"--wrist", "17", "--weight", "80", "--gain", "normally", "--goal-offset", "5",
                        "--separator", ","});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(kBody17) + "Ваша норма калорий в сутки 3022 ккал\n");
  EXPECT_EQ(run.err, "'' is not a valid floating point value.\n");

  // The wrist is converted before any line is written, so here nothing reaches standard output,
  // unlike the failure above that came after nine lines.
  const CalcRun typed = Calc({"--wrist", "abc", "--weight", "80", "--separator", ","});
  EXPECT_EQ(typed.status, 1);
  EXPECT_EQ(typed.out, "");
  EXPECT_EQ(typed.err, "'abc' is not a valid floating point value.\n");
}

TEST(StelvaroCalc, BadUsageExitsWithTwo) {
  // Besides missing, unknown and repeated options, the rows cover two options that fill the same
  // field (--life and --protein-factor), a separator longer than one character, and --batch mixed
  // with a single run's option.
  const std::vector<std::vector<std::string_view>> bad = {
      {},
      {"--wrist", "17"},
      {"--wrist", "17", "--weight"},
      {"--wrist", "17", "--weight", "80", "--life", "lazy"},
      {"--wrist", "17", "--weight", "80", "--life", "active", "--protein-factor", "1"},
      {"--wrist", "17", "--wrist", "18", "--weight", "80"},
      {"--wrist", "17", "--weight", "80", "--separator", ",,"},
      {"--wrist", "17", "--weight", "80", "--colour", "red"},
      {"--batch", "--wrist", "17"},
  };
  for (const auto& args : bad) {
    const CalcRun run = Calc(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("usage: stelvaro-calc"), std::string::npos);
  }
  const CalcRun help = Calc({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--batch"), std::string::npos);
}

// Twelve fields hold the caption lines and the thirteenth the error, so each output line has
// twelve tabs. A record that fails still yields a line, which keeps output lines matched to input
// lines; the empty input line counts as a record with one field.
TEST(StelvaroCalc, BatchWritesThirteenFieldsPerRecordWhateverTheInput) {
  SeparatorScope restore('.');
  const std::string input =
      "17\t80\t1,2\t17\t-497\n"
      "17\t80\t\t17\t-497\r\n"    // CRLF, way of life not chosen
      "abc\t80\t1,2\t17\t-497\n"
      "17\t80\n"                  // too few fields
      "\n"
      "\xff\xfe\t\x01\t\t\t\t\n"  // any bytes, six fields
      "<b>17</b>\t1\t1\t1\t1\n";
  const CalcRun run = Calc({"--batch", "--separator", ","}, input);
  EXPECT_EQ(run.status, 0);
  std::vector<std::string> lines;
  std::istringstream split(run.out);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  // Fatal on a mismatch, since the checks below index up to lines[6].
  ASSERT_EQ(lines.size(), 7u);
  for (const std::string& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 12) << line;
  EXPECT_EQ(lines[0],
            "При запястьи 17 см.\tобхват груди составит около 110,5 см.\tобхват бицепса составит около 39,78 см.\t"
            "обхват талии составит около 77,35 см.\tобхват бедра составит около 58,56 см.\t"
            "обхват бедер составит около 93,92 см.\tобхват шеи составит около 40,88 см.\t"
            "обхват предплечья составит около 32,05 см.\tВаша норма калорий в сутки 3022 ккал\t"
            "Протеина в сутки  96 грамм\tЧто составит  384 ккал\tНовая норма калорий  2525 ккал\t");
  // Nine captions were written before the empty factor was read. The four tabs close the ninth
  // field and the three empty ones after it.
  EXPECT_TRUE(lines[1].ends_with("\tВаша норма калорий в сутки 3022 ккал\t\t\t\t'' is not a valid floating point value."));
  EXPECT_EQ(lines[2], std::string(12, '\t') + "'abc' is not a valid floating point value.");
  EXPECT_EQ(lines[3], std::string(12, '\t') + "expected 5 tab-separated fields, got 2");
  EXPECT_EQ(lines[4], std::string(12, '\t') + "expected 5 tab-separated fields, got 1");
  EXPECT_EQ(lines[5], std::string(12, '\t') + "expected 5 tab-separated fields, got 6");
  EXPECT_EQ(lines[6], std::string(12, '\t') + "'<b>17</b>' is not a valid floating point value.");
}

}  // namespace
}  // namespace stelvaro
