// Stelvaro.exe: the calculator's window on Windows.
#include <windows.h>

#include <cstdio>
#include <exception>

#include "form/fatal_error_text.h"
#include "win32/t_application.h"
#include "win32/wide_text.h"

namespace {

// Before the loop runs there is no reporter: the fatal box, and exit code 1.
// The address is where start-up was given up: the caller of this.
[[gnu::noinline]] void ReportFatalError(const std::exception& error) {
  const void* address = __builtin_return_address(0);
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::string text = stelvaro::FatalErrorText(error, stelvaro::Narrow(path), "\\/", address);
  MessageBoxW(nullptr, stelvaro::Widen(text).c_str(), stelvaro::Widen(stelvaro::kFatalErrorCaption).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  // The program reads no command line, environment or file.
  std::unique_ptr<stelvaro::TApplication> application;
  try {
    application = std::make_unique<stelvaro::TApplication>(instance);
    application->CreateForm();
  } catch (const std::exception& error) {
    ReportFatalError(error);
    return 1;
  }
  return application->Run(showCommand);
}
