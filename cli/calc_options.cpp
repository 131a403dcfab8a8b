/*
 * Parses the command line with getopt_long into a CalcOptions and reports bad usage as UsageError.
 * The scan stores values as it meets them and refuses repeated ones, while conflicts between
 * different options wait for the final check, so the order in which they are written does not
 * matter there. getopt_long keeps its position in global variables, so two parses must not run at
 * the same time.
 */
#include "cli/calc_options.h"

#include <getopt.h>

#include <algorithm>

#include "calc/decimal_separator.h"

namespace stelvaro {
namespace {

// Values above any character, so that getopt_long reports long options by them.
enum LongOnly : int {
  kWrist = 256,
  kWeight,
  kLife,
  kGain,
  kGoal,
  kProteinFactor,
  kCalorieFactor,
  kGoalOffset,
  kSeparator,
  kBatch,
  kNumbers,
  kHeader,
};

// The null entry ends the table for getopt_long; code here that walks the table skips it by its
// null name. A new option needs the array size raised as well.
constexpr std::array<option, 15> kLongOptions = {{
    {"wrist", required_argument, nullptr, kWrist},
    {"weight", required_argument, nullptr, kWeight},
    {"life", required_argument, nullptr, kLife},
    {"gain", required_argument, nullptr, kGain},
    {"goal", required_argument, nullptr, kGoal},
    {"protein-factor", required_argument, nullptr, kProteinFactor},
    {"calorie-factor", required_argument, nullptr, kCalorieFactor},
    {"goal-offset", required_argument, nullptr, kGoalOffset},
    {"separator", required_argument, nullptr, kSeparator},
    {"batch", no_argument, nullptr, kBatch},
    {"numbers", no_argument, nullptr, kNumbers},
    {"header", no_argument, nullptr, kHeader},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
}};

// Maps a getopt value back to a spelling for messages: kWrist gives "--wrist" even if the user
// abbreviated it, and a letter outside the table, such as 'x', gives "-x". The letters h and V are
// answered first, because the table would turn them into their long names.
std::string FlagOf(int value) {
  if (value == 'h') return "-h";
  if (value == 'V') return "-V";
  for (const option& entry : kLongOptions) {
    if (entry.name != nullptr && entry.val == value) return std::string("--") + entry.name;
  }
  // Built whole: prepending to a temporary string makes MinGW's GCC 12 warn
  // of an overlapping copy that cannot happen (-Wrestrict).
  return std::string{'-', static_cast<char>(value)};
}

// The option as the user wrote it, without any "=VALUE".
std::string AsWritten(std::string_view argument) { return std::string(argument.substr(0, argument.find('='))); }

// A filled slot is the mark that the option was seen. An empty value fills it too, so --wrist=
// followed by --wrist 17 is refused. The text is copied, since it points into storage that ends
// with the parse.
void Store(std::optional<std::string>& slot, int value, const char* text) {
  if (slot) throw UsageError(FlagOf(value) + ": given twice");
  slot = text;
}

char SeparatorArgument(std::string_view text) {
  // A character beyond ASCII is more than one byte in UTF-8 (a lone such byte
  // is none): the parser compares one byte.
  if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= 0x80) {
    throw UsageError("--separator: takes exactly one ASCII character, not '" + std::string(text) + "'");
  }
  // The length test above has already ensured that there is a first byte to look at.
  if (!CanBeDecimalSeparator(text[0])) {
    throw UsageError("--separator: '" + std::string(text) +
                     "' cannot be the decimal separator (no digit, sign, E, e, blank or control character)");
  }
  return text[0];
}

void Check(const CalcOptions& options) {
  // Help and version need no inputs, so a missing --wrist must not stop them. Errors raised during
  // the scan still come before them.
  if (options.help || options.version) return;
  for (const FactorArgument& factor : options.factors) {
    if (factor.choice && factor.text) {
      throw UsageError(std::string(factor.choiceFlag) + " and " + std::string(factor.textFlag) +
                       " both set the same factor");
    }
    // At most one of the two is set once the test above has passed, so the message names the
    // option actually given.
    if (options.batch && (factor.choice || factor.text)) {
      throw UsageError(std::string(factor.choice ? factor.choiceFlag : factor.textFlag) +
                       ": --batch reads the factors from its records");
    }
  }
  if (options.batch) {
    if (options.wrist || options.weight) {
      throw UsageError(std::string(options.wrist ? "--wrist" : "--weight") +
                       ": --batch reads wrist and weight from its records");
    }
    // A batch may name files and needs no wrist or weight, so the remaining rules are for a single
    // run only.
    return;
  }
  if (options.numbers || options.header) {
    throw UsageError(std::string(options.numbers ? "--numbers" : "--header") + ": goes with --batch");
  }
  if (!options.files.empty()) throw UsageError("'" + options.files.front() + "': files are read only with --batch");
  // RunOnce dereferences both texts without testing them and relies on this. When both are
  // missing, --wrist is the one named.
  if (!options.wrist || !options.weight) {
    throw UsageError(std::string(options.wrist ? "--weight" : "--wrist") + ": missing (see stelvaro-calc --help)");
  }
}

}  // namespace

CalcOptions ParseCalcOptions(std::span<const std::string_view> args, CommandLineConvention convention) {
  // getopt_long wants a writable argv that ends in a null pointer.
  std::vector<std::string> storage{"stelvaro-calc"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // Pointers are taken only after storage has its final size: adding a string later could move the
  // others and leave argv dangling.
  for (std::string& argument : storage) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  CalcOptions options;
  optind = 0;  // a fresh scan, in case an earlier one ran in this process
  opterr = 0;  // our own one-line messages
  while (true) {
    // The leading colon makes a missing value come back as ':' instead of '?'. Operands standing
    // between options are moved behind them, unless POSIXLY_CORRECT is set, and are then found
    // from optind on.
    const int value = getopt_long(argc, argv.data(), ":hV", kLongOptions.data(), nullptr);
    if (value == -1) break;
    switch (value) {
      case 'h': options.help = true; break;
      case 'V': options.version = true; break;
      case kBatch: options.batch = true; break;
      case kNumbers: options.numbers = true; break;
      case kHeader: options.header = true; break;
      case kWrist: Store(options.wrist, value, optarg); break;
      case kWeight: Store(options.weight, value, optarg); break;
      // The index ties a choice to its text form: 0 is --life and --protein-factor, 1 is --gain
      // and --calorie-factor, 2 is --goal and --goal-offset. RunOnce reads the factors in this
      // same order.
      case kLife: Store(options.factors[0].choice, value, optarg); break;
      case kGain: Store(options.factors[1].choice, value, optarg); break;
      case kGoal: Store(options.factors[2].choice, value, optarg); break;
      case kProteinFactor: Store(options.factors[0].text, value, optarg); break;
      case kCalorieFactor: Store(options.factors[1].text, value, optarg); break;
      case kGoalOffset: Store(options.factors[2].text, value, optarg); break;
      case kSeparator:
        if (options.separator) throw UsageError("--separator: given twice");
        options.separator = SeparatorArgument(optarg);
        break;
      case ':':
        // MinGW's getopt_long also says this of "--batch=yes", a value given
        // to an option that takes none, where the GNU one says '?'.
        if (AsWritten(argv[optind - 1]) != argv[optind - 1]) throw UsageError(FlagOf(optopt) + ": takes no value");
        throw UsageError(FlagOf(optopt) + ": missing value");
      default: {  // '?'
        const std::string written = AsWritten(argv[optind - 1]);
        // For --batch=yes, optopt holds kBatch and the written part is "--batch". Testing for a
        // prefix rather than equality also covers an abbreviation such as --bat=yes.
        if (optopt != 0 && written.starts_with("--") && written.size() > 2 && FlagOf(optopt).starts_with(written)) {
          throw UsageError(FlagOf(optopt) + ": takes no value");
        }
        // In a cluster such as -xh, optind has not yet moved past the argument when x is refused,
        // so the letter is taken from optopt and not from argv.
        if (optopt != 0) throw UsageError("-" + std::string(1, static_cast<char>(optopt)) + ": unknown option");
        // Counts the long names that begin with what was typed: --go fits goal and goal-offset,
        // which makes it ambiguous, while --foo fits none and is unknown.
        const auto matches = std::count_if(kLongOptions.begin(), kLongOptions.end(), [&](const option& entry) {
          return entry.name != nullptr && std::string_view(entry.name).starts_with(written.substr(2));
        });
        throw UsageError(written + (matches > 1 ? ": ambiguous option" : ": unknown option"));
      }
    }
  }
  for (int i = optind; i < argc; ++i) {
    // Under the other convention "/?" is kept as a file name like any operand.
    if (convention == CommandLineConvention::Windows && std::string_view(argv[i]) == "/?") {
      options.help = true;
    } else {
      // A lone "-" also arrives here as an operand; RunBatches takes it as standard input.
      options.files.emplace_back(argv[i]);
    }
  }
  // Runs last, because the file list and a help request made by "/?" are complete only now.
  Check(options);
  return options;
}

}  // namespace stelvaro
