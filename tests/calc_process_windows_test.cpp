// stelvaro-calc.exe as a Windows process, with real pipes and files: the
// bytes on its standard streams are those of the program run in-process
// (no "\r\n", no end of input at Ctrl-Z), a reader that went away ends it at
// once with status 1 and the broken pipe named, a directory as input says
// what it says on Linux, and the console shows UTF-8 while it runs.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/calc_command_line.h"
#include "cli/system_io.h"

namespace {

constexpr std::string_view kRecord = "17\t80\t1,2\t17\t-497\n";

std::filesystem::path ProgramPath() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length == MAX_PATH) throw std::runtime_error("GetModuleFileNameW failed");
  return (std::filesystem::path(self).parent_path() / STELVARO_CALC_RELATIVE_PATH).lexically_normal();
}

// A handle closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
  ~Handle() { Reset(); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE Get() const { return handle_; }
  HANDLE* Out() { return &handle_; }
  void Reset() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_;
};

// Our end not inherited, the child's end inherited.
void MakePipe(Handle& read, Handle& write, bool childReads) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  if (!CreatePipe(read.Out(), write.Out(), &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  SetHandleInformation(childReads ? write.Get() : read.Get(), HANDLE_FLAG_INHERIT, 0);
}

std::string ReadAll(HANDLE handle) {
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(handle, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
  return text;
}

struct Ended {
  DWORD status = 0;
  std::string out, err;
};

// Starts the program with `arguments`, feeds it `input` and collects both of
// its outputs; with `closeOutput` its standard output's reader is gone at once.
Ended RunProgram(const std::string& arguments, const std::string& input, bool closeOutput = false) {
  Handle inRead, inWrite, outRead, outWrite, errRead, errWrite;
  MakePipe(inRead, inWrite, true);
  MakePipe(outRead, outWrite, false);
  MakePipe(errRead, errWrite, false);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inRead.Get();
  startup.hStdOutput = outWrite.Get();
  startup.hStdError = errWrite.Get();
  std::wstring commandLine =
      L"\"" + ProgramPath().wstring() + L"\" " + std::wstring(arguments.begin(), arguments.end());
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
    throw std::runtime_error("CreateProcessW failed: " + std::to_string(GetLastError()));
  }
  Handle processHandle(process.hProcess), threadHandle(process.hThread);
  inRead.Reset();
  outWrite.Reset();
  errWrite.Reset();
  if (closeOutput) outRead.Reset();

  // A child that stops reading early makes the rest of the input fail: fine.
  std::thread feeder([&] {
    DWORD written = 0;
    WriteFile(inWrite.Get(), input.data(), static_cast<DWORD>(input.size()), &written, nullptr);
    inWrite.Reset();
  });
  Ended ended;
  std::thread outReader([&] {
    if (outRead.Get() != nullptr) ended.out = ReadAll(outRead.Get());
  });
  ended.err = ReadAll(errRead.Get());
  outReader.join();
  feeder.join();
  WaitForSingleObject(processHandle.Get(), INFINITE);
  GetExitCodeProcess(processHandle.Get(), &ended.status);
  return ended;
}

// The same run in this process, on string streams.
Ended RunInProcess(const std::vector<std::string_view>& arguments, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  Ended ended;
  ended.status = static_cast<DWORD>(stelvaro::RunStelvaroCalc(arguments, in, out, err));
  ended.out = out.str();
  ended.err = err.str();
  return ended;
}

TEST(StelvaroCalcOnWindows, StandardStreamsPassBytesAsTheyAre) {
  struct Case {
    const char* name;
    std::vector<std::string_view> arguments;
    std::string input;
  };
  const std::string record(kRecord);
  const Case cases[] = {
      {"lines end in LF alone", {"--batch", "--separator", ","}, record + record},
      {"CRLF records are read as on Linux", {"--batch", "--separator", ","}, "17\t80\t1,2\t17\t-497\r\n" + record},
      {"Ctrl-Z is a byte, not the end", {"--batch", "--separator", ","}, record + "\x1a" + record + "\x1a"},
      {"the help text", {"--help"}, ""},
      {"one run's Cyrillic captions",
       {"--wrist", "17", "--weight", "80", "--life", "active", "--gain", "normally", "--goal", "lose", "--separator",
        ","},
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string arguments;
    for (const std::string_view argument : c.arguments) arguments += std::string(argument) + " ";
    const Ended ended = RunProgram(arguments, c.input);
    const Ended expected = RunInProcess(c.arguments, c.input);
    EXPECT_EQ(ended.status, expected.status);
    EXPECT_EQ(ended.err, expected.err);
    EXPECT_EQ(ended.out, expected.out);
    EXPECT_EQ(ended.out.find('\r'), std::string::npos);
  }
}

// As on Linux with SIGPIPE ignored: Windows has no such signal.
TEST(StelvaroCalcOnWindows, AReaderThatWentAwayEndsTheBatchAtOnceWithOneMessage) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += kRecord;  // far more output than a pipe holds
  const Ended ended = RunProgram("--batch --separator ,", input, true);
  EXPECT_EQ(ended.status, 1u);
  EXPECT_EQ(ended.err, "stelvaro-calc: write error: Broken pipe\n");  // once, not a flood
}

TEST(StelvaroCalcOnWindows, ADirectoryAsInputIsAReadErrorAndTheNextInputIsStillRead) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("stelvaro input " + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directory(directory);
  const Ended ended = RunProgram("--batch --separator , \"" + directory.string() + "\" -", std::string(kRecord));
  std::filesystem::remove(directory);
  EXPECT_EQ(ended.status, 1u);
  EXPECT_EQ(ended.err, "stelvaro-calc: " + directory.string() + ": Is a directory\n");
  EXPECT_EQ(ended.out, RunInProcess({"--batch", "--separator", ","}, std::string(kRecord)).out);
}

// Needs a console of its own: CTest runs it again in a terminal (console_code_page).
TEST(StelvaroCalcOnWindows, TheConsoleShowsUtf8WhileTheProgramRunsAndItsOwnCodePageAfter) {
  const UINT before = GetConsoleOutputCP();
  if (before == 0) GTEST_SKIP() << "no console here: the test needs one, run it in a terminal";
  ASSERT_TRUE(SetConsoleOutputCP(866));  // the Russian OEM code page
  {
    const stelvaro::StandardStreamsSession session;
    EXPECT_EQ(GetConsoleOutputCP(), static_cast<UINT>(CP_UTF8));
  }
  EXPECT_EQ(GetConsoleOutputCP(), 866u);
  SetConsoleOutputCP(before);
}

}  // namespace
