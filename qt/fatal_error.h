#pragma once
// Errors before the message loop runs: no error reporter yet, so the report is
// the fatal box (and standard error), and the process ends with exit code 1.

#include <exception>
#include <string>
#include <string_view>

#include "form/fatal_error_text.h"

namespace stelvaro {

// Builds the text for the error in the program at `programPath` and shows it; needs a running QApplication for
// the box. The address is where start-up was given up: the code that called
// this, which is why it is never inlined.
[[gnu::noinline]] void ReportFatalError(const std::exception& error, std::string_view programPath);

// When no display can be opened, a plain line on standard error and exit code
// 1, instead of the toolkit's abort. Returns whether a display is likely there.
bool DisplayLooksAvailable();
void ExitForMissingDisplay [[noreturn]] ();

}  // namespace stelvaro
