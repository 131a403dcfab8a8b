#include "cli/calc_command_line.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "calc/errors.h"
#include "cli/batch.h"
#include "cli/calc_options.h"
#include "cli/factor_choices.h"
#include "cli/go_command.h"
#include "cli/input_file.h"
#include "cli/io_errors.h"
#include "platform/decimal_separator.h"

namespace stelvaro {
namespace {

constexpr std::string_view kVersion = "stelvaro-calc " STELVARO_VERSION "\n";

// The usage and the help fit a console of 80 columns: no line holds more than
// 79 characters, so that none wraps.
constexpr std::string_view kUsage =
    "usage: stelvaro-calc --wrist TEXT --weight TEXT\n"
    "                     [--life sedentary|active|athlete]\n"
    "                     [--gain easily|normally|hard] [--goal lose-fast|lose|gain]\n"
    "                     [--protein-factor TEXT] [--calorie-factor TEXT]\n"
    "                     [--goal-offset TEXT] [--separator C]\n"
    "       stelvaro-calc --batch [--numbers] [--header] [--separator C] [FILE]...\n"
    "       stelvaro-calc --help | --version\n";

constexpr std::string_view kHelpHead =
    "Prints what the Stelvaro window shows after Go: the eight body-proportion\n"
    "lines for the wrist girth (cm), then the four nutrition lines for the body\n"
    "weight (kg) and the chosen factors, one caption per line.\n"
    "\n"
    "  --wrist TEXT           wrist girth, as typed into the window\n"
    "  --weight TEXT          body weight, as typed into the window\n";

constexpr std::string_view kHelpTail =
    "  --gain CHOICE          how easily you put on weight: easily (16 kcal per\n"
    "                         pound), normally (17), hard (18)\n"
    "  --goal CHOICE          lose-fast (-985 kcal), lose (-497), gain (+314)\n"
    "  --protein-factor TEXT  the protein factor text itself, instead of --life\n"
    "  --calorie-factor TEXT  the calorie factor text itself, instead of --gain\n"
    "  --goal-offset TEXT     the goal offset text itself, instead of --goal\n"
    "  --separator C          decimal separator instead of the locale's: one ASCII\n"
    "                         character, not a digit, sign, E, e, blank or control\n"
    "                         character\n"
    "  --batch                read records from the FILEs, or standard input when\n"
    "                         none is named or for -, one per line, five\n"
    "                         tab-separated fields: wrist, weight, protein factor,\n"
    "                         calorie factor, goal offset; write one line per\n"
    "                         record with thirteen tab-separated fields: the twelve\n"
    "                         captions (empty where a line was not written) and\n"
    "                         the error text, if any\n"
    "  --numbers              with --batch: the twelve numbers, not the captions\n"
    "  --header               with --batch: first a line naming the thirteen columns\n"
    "  -h, --help             this text\n"
    "  -V, --version          the program's name and version\n"
    "\n"
    "Options take their value as --wrist 17 or --wrist=17; -- ends the options.\n"
    "A choice left out leaves its factor empty, which is an error, as in the window.\n"
    "An error prints the lines written before it, then the options it concerns and\n"
    "the message on standard error, and exits with status 1; so do failed reads and\n"
    "writes. A batch writes every record; when any failed, it then prints\n"
    "\"N of M records failed\" on standard error and exits with status 1. Bad usage\n"
    "exits with status 2.\n";

// The help text, with the protein factors as the options write them under
// `separator`, so that what it shows can be typed back as it stands.
std::string HelpText(char separator) {
  const auto factor = [separator](WayOfLife way) { return FactorText(FactorOf(way), separator); };
  std::string text(kHelpHead);
  text += "  --life CHOICE          way of life: sedentary (" + factor(WayOfLife::Sedentary) + " g protein per kg),\n";
  text += "                         active (" + factor(WayOfLife::Active) + "), athlete (" +
          factor(WayOfLife::Athlete) + ")\n";
  text += kHelpTail;
  return text;
}

// Every write is checked: a stream that fails without raising still counts.
void Emit(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) throw WriteError(UnexplainedStreamFailure());
}

void Finish(std::ostream& out) {
  out.flush();
  if (!out) throw WriteError(UnexplainedStreamFailure());
}

// The factor text as the window's hidden field would hold it: a choice's
// text under the separator in use, a typed text as it stands, or empty when
// nothing was chosen in that group.
std::string FactorFieldText(const FactorArgument& factor, char separator) {
  if (factor.text) return *factor.text;
  if (!factor.choice) return {};
  const std::optional<Factor> chosen = FindFactorChoice(factor.input, *factor.choice);
  if (!chosen) throw UsageError(std::string(factor.choiceFlag) + ": unknown choice '" + *factor.choice + "'");
  return FactorText(*chosen, separator);
}

// The option through which the user gave an input's text.
std::string_view OptionOfInput(const CalcOptions& options, Input input) {
  if (input == Input::Wrist) return "--wrist";
  if (input == Input::Weight) return "--weight";
  for (const FactorArgument& factor : options.factors) {
    if (factor.input == input) return factor.text ? factor.textFlag : factor.choiceFlag;
  }
  throw Exception("no option gives input " + std::to_string(IndexOf(input)));
}

// The options that gave the inputs, as a list: "--wrist", "--weight and
// --gain", "--weight, --gain and --goal-offset".
std::string OptionsOfInputs(const CalcOptions& options, const std::vector<Input>& inputs) {
  std::string list;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (i > 0) list += i + 1 == inputs.size() ? " and " : ", ";
    list += OptionOfInput(options, inputs[i]);
  }
  return list;
}

int RunOnce(const CalcOptions& options, char separator, std::ostream& out, std::ostream& err) {
  GoInputs inputs{*options.wrist, *options.weight, FactorFieldText(options.factors[0], separator),
                  FactorFieldText(options.factors[1], separator), FactorFieldText(options.factors[2], separator)};
  const GoOutcome outcome = RunGo(inputs, separator);
  for (const std::optional<ResultLine>& line : outcome.lines) {
    if (!line) continue;
    Emit(out, line->Caption());
    Emit(out, "\n");
  }
  Finish(out);
  if (!outcome.error) return 0;
  err << "stelvaro-calc: ";
  if (!outcome.inputs.empty()) err << OptionsOfInputs(options, outcome.inputs) << ": ";
  err << *outcome.error << '\n';
  return 1;
}

// Like cat: each named input in turn, "-" for standard input; an input that
// cannot be read is reported and the others are still read.
int RunBatches(const CalcOptions& options, char separator, std::istream& in, std::ostream& out, std::ostream& err) {
  const BatchFormat format{options.numbers, separator};
  if (options.header) Emit(out, BatchHeader());
  std::vector<std::string> files = options.files;
  if (files.empty()) files.emplace_back("-");
  int status = 0;
  BatchTally tally;
  for (const std::string& file : files) {
    try {
      if (file == "-") {
        RunBatch(in, "standard input", out, format, tally);
      } else {
        InputFile input(file);
        RunBatch(input.Stream(), file, out, format, tally);
      }
    } catch (const ReadError& error) {
      Finish(out);  // what was read before the failure still goes out first
      err << "stelvaro-calc: " << error.Source() << ": " << error.code().message() << '\n';
      status = 1;
    }
  }
  Finish(out);
  // One line after all the answers, like sha256sum -c: a script sees the
  // failure in the status, a person sees how much failed.
  if (tally.failed > 0) {
    err << "stelvaro-calc: " << tally.failed << " of " << tally.records
        << (tally.records == 1 ? " record failed\n" : " records failed\n");
    status = 1;
  }
  return status;
}

}  // namespace

int RunStelvaroCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                    CommandLineConvention convention) {
  try {
    const CalcOptions options = ParseCalcOptions(args, convention);
    const char separator = options.separator ? *options.separator : ReadDecimalSeparator();
    if (options.help) {
      Emit(out, kUsage);
      Emit(out, "\n");
      Emit(out, HelpText(separator));
      Finish(out);
      return 0;
    }
    if (options.version) {
      Emit(out, kVersion);
      Finish(out);
      return 0;
    }
    return options.batch ? RunBatches(options, separator, in, out, err) : RunOnce(options, separator, out, err);
  } catch (const UsageError& error) {
    err << "stelvaro-calc: " << error.what() << '\n';
    return 2;
  } catch (const WriteError& error) {
    // Also a reader that went away while SIGPIPE is ignored: said once, as
    // coreutils do, so that a pipeline's silent stop has its reason.
    err << "stelvaro-calc: write error: " << error.code().message() << '\n';
    return 1;
  }
}

}  // namespace stelvaro
