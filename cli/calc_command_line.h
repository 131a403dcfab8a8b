#pragma once
// The command-line companion stelvaro-calc: one engine with the window, for
// scripting and for coaches who compute for many clients.

#include <iosfwd>
#include <span>
#include <string_view>

#include "cli/calc_options.h"

namespace stelvaro {

// Exit codes: 0 done, 1 a calculation error (reported as the error box would
// show it, after the option that held the text) or a failed read or write,
// 2 bad usage. `in` is standard input; `out` and `in` may raise ReadError and
// WriteError, and are checked after every use in case they only fail.
int RunStelvaroCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                    CommandLineConvention convention = CommandLineConvention::Gnu);

}  // namespace stelvaro
