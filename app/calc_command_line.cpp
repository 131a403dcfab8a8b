/*
 * Runs the calculation from a command line instead of the window. Parse turns the arguments into
 * Options and refuses contradictory ones, the decimal separator is put in force, and the work then
 * goes either to RunBatch or, for a single calculation, through FactorFieldText to RunGo. The
 * separator is state held outside this code, so it has to be set before either path begins. Bad
 * usage travels as UsageError to the one handler in RunStelvaroCalc.
 */
#include "calc_command_line.h"

#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "batch.h"
#include "decimal_separator.h"
#include "factor_texts.h"
#include "go_command.h"

namespace stelvaro {
namespace {

constexpr std::string_view kUsage =
    "usage: stelvaro-calc --wrist TEXT --weight TEXT [--life sedentary|active|athlete]\n"
    "                     [--gain easily|normally|hard] [--goal lose-fast|lose|gain]\n"
    "                     [--protein-factor TEXT] [--calorie-factor TEXT] [--goal-offset TEXT]\n"
    "                     [--separator C]\n"
    "       stelvaro-calc --batch [--separator C] < records\n"
    "       stelvaro-calc --help\n";

constexpr std::string_view kHelp =
    "Prints what the Stelvaro window shows after Go: the eight body-proportion lines\n"
    "for the wrist girth (cm), then the four nutrition lines for the body weight (kg)\n"
    "and the chosen factors, one caption per line.\n"
    "\n"
    "  --wrist TEXT           wrist girth, as typed into the window\n"
    "  --weight TEXT          body weight, as typed into the window\n"
    "  --life CHOICE          way of life: sedentary (0,8 g protein per kg), active (1,2),\n"
    "                         athlete (1,7)\n"
    "  --gain CHOICE          how easily you put on weight: easily (16 kcal per pound),\n"
    "                         normally (17), hard (18)\n"
    "  --goal CHOICE          lose-fast (-985 kcal), lose (-497), gain (+314)\n"
    "  --protein-factor TEXT  the protein factor text itself, instead of --life\n"
    "  --calorie-factor TEXT  the calorie factor text itself, instead of --gain\n"
    "  --goal-offset TEXT     the goal offset text itself, instead of --goal\n"
    "  --separator C          decimal separator (one character) instead of the locale's\n"
    "  --batch                read records from standard input, one per line, five\n"
    "                         tab-separated fields: wrist, weight, protein factor,\n"
    "                         calorie factor, goal offset; write one line per record with\n"
    "                         thirteen tab-separated fields: the twelve captions (empty\n"
    "                         where a line was not written) and the error text, if any\n"
    "\n"
    "A choice left out leaves its factor empty, which is an error, as in the window.\n"
    "An error prints the lines written before it, then the message on standard error,\n"
    "and exits with status 1; bad usage exits with status 2.\n";

// Kept apart from the calculation's own errors, which RunGo hands back as text: this one ends in
// status 2 with the usage text, those in status 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct FactorArgument {
  std::string_view field;        // Edit3, Edit4 or Edit5
  std::string_view choiceFlag;   // --life ...
  std::string_view textFlag;     // --protein-factor ...
  // At most one of the two is set once Parse returns; neither being set is allowed and gives an
  // empty factor text.
  std::optional<std::string_view> choice;
  std::optional<std::string_view> text;
};

// The views point into the caller's argument storage, so an Options must not outlive it.
struct Options {
  bool help = false;
  bool batch = false;
  std::optional<std::string_view> wrist, weight, separator;
  // The order matters: RunStelvaroCalc picks these by index as protein factor, calorie factor and
  // goal offset.
  std::array<FactorArgument, 3> factors = {{
      {"Edit3", "--life", "--protein-factor", {}, {}},
      {"Edit4", "--gain", "--calorie-factor", {}, {}},
      {"Edit5", "--goal", "--goal-offset", {}, {}},
  }};
};

// An empty value still fills the slot, so --wrist "" counts as given, and a second --wrist is
// refused even if it repeats the first.
void Store(std::optional<std::string_view>& slot, std::string_view flag, std::string_view value) {
  if (slot) throw UsageError(std::string(flag) + " given twice");
  slot = value;
}

Options Parse(std::span<const std::string_view> args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (flag == "--batch") {
      options.batch = true;
      continue;
    }
    // Past this point an option needs a value, so a final --wrist with nothing after it fails
    // here, before its name is looked at.
    if (i + 1 >= args.size()) throw UsageError(std::string(flag) + ": unknown option or missing value");
    // Taken as it stands, even with a leading dash: --goal-offset -985 stores "-985", and the loop
    // resumes after it.
    const std::string_view value = args[++i];
    if (flag == "--wrist") {
      Store(options.wrist, flag, value);
    } else if (flag == "--weight") {
      Store(options.weight, flag, value);
    } else if (flag == "--separator") {
      Store(options.separator, flag, value);
    } else {
      bool known = false;
      for (FactorArgument& factor : options.factors) {
        if (flag == factor.choiceFlag) Store(factor.choice, flag, value), known = true;
        if (flag == factor.textFlag) Store(factor.text, flag, value), known = true;
      }
      if (!known) throw UsageError(std::string(flag) + ": unknown option");
    }
  }
  // size() counts bytes, so a character that takes several bytes in UTF-8 is refused.
  if (options.separator && options.separator->size() != 1) {
    throw UsageError("--separator takes exactly one character");
  }
  for (const FactorArgument& factor : options.factors) {
    if (factor.choice && factor.text) {
      throw UsageError(std::string(factor.choiceFlag) + " and " + std::string(factor.textFlag) +
                       " both set the same factor");
    }
    if (options.batch && (factor.choice || factor.text)) {
      throw UsageError("--batch reads the factors from its records");
    }
  }
  if (options.batch && (options.wrist || options.weight)) {
    throw UsageError("--batch reads wrist and weight from its records");
  }
  // --help lifts this requirement but not the checks above: --help with both --life and
  // --protein-factor is still a usage error.
  if (!options.batch && !options.help && (!options.wrist || !options.weight)) {
    throw UsageError("--wrist and --weight are required");
  }
  return options;
}

// The factor text as the window's hidden field would hold it: an option's
// text under the separator now in force, a typed text as it stands, or empty
// when nothing was chosen in that group.
std::string FactorFieldText(const FactorArgument& factor) {
  if (factor.text) return std::string(*factor.text);
  if (!factor.choice) return {};
  const std::optional<FactorOption> option = FindFactorOption(factor.field, *factor.choice);
  // Parse does not check choice names; a misspelt one is caught here, still inside
  // RunStelvaroCalc's try, and so also gives status 2.
  if (!option) throw UsageError(std::string(factor.choiceFlag) + ": unknown choice '" + std::string(*factor.choice) + "'");
  return FactorText(*option);
}

}  // namespace

int RunStelvaroCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  try {
    const Options options = Parse(args);
    if (options.help) {
      out << kUsage << '\n' << kHelp;
      return 0;
    }
    if (options.separator) {
      SetDecimalSeparator((*options.separator)[0]);
    } else {
      ReadDecimalSeparator();
    }
    if (options.batch) {
      // The status is 0 even when records fail, since their errors go into the last output field.
      RunBatch(in, out);
      return 0;
    }
    // Parse lets a missing wrist or weight through only with --help or --batch, and both have
    // returned by now, so the optionals hold values.
    const GoInputs inputs{std::string(*options.wrist), std::string(*options.weight),
                          FactorFieldText(options.factors[0]), FactorFieldText(options.factors[1]),
                          FactorFieldText(options.factors[2])};
    const GoOutcome outcome = RunGo(inputs);
    for (std::size_t i = 0; i < outcome.captions.size(); ++i) {
      // The flag is tested, not the text: a caption set to an empty string would still print its
      // line.
      if (outcome.written[i]) out << outcome.captions[i] << '\n';
    }
    // Flushed first so that, where both streams share a terminal, the result lines come before the
    // error message.
    out.flush();
    if (outcome.error) {
      err << *outcome.error << '\n';
      return 1;
    }
    return 0;
  } catch (const UsageError& error) {
    err << "stelvaro-calc: " << error.what() << '\n' << kUsage;
    return 2;
  }
}

}  // namespace stelvaro
