#pragma once

#include <string_view>

namespace stelvaro {

// A line for whoever looks after the program, not for its user: to standard
// error, and to the debugger's output (where a program without a console
// leaves its trace).
void WriteDiagnostic(std::string_view line);

}  // namespace stelvaro
