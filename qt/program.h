#pragma once

#include <functional>

namespace stelvaro {

class TApplication;

// The whole program: read the separator, build the application object and its
// main window, run the loop; 1 if the window cannot be built. Only argv[0]
// is used. `beforeRun`, if given, sees the application just before the loop
// starts.
int RunProgram(int& argc, char** argv, const std::function<void(TApplication&)>& beforeRun = {});

}  // namespace stelvaro
