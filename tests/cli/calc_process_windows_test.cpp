// stelvaro-calc.exe as a Windows process, with real pipes and files: the
// bytes on its standard streams are those of the program run in-process
// (no "\r\n", no end of input at Ctrl-Z), a reader that went away ends it at
// once with status 1, the system's failures are told in Windows' own words,
// the console shows UTF-8 while it runs, and the file carries its version.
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
#include "tests/cli/windows_messages.h"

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

// The error code of a write into a pipe whose reader is gone, on this system.
DWORD ClosedPipeWriteFailure() {
  Handle read, write;
  if (!CreatePipe(read.Out(), write.Out(), nullptr, 0)) throw std::runtime_error("CreatePipe failed");
  read.Reset();
  DWORD written = 0;
  if (WriteFile(write.Get(), "x", 1, &written, nullptr)) throw std::runtime_error("a closed pipe took a write");
  return GetLastError();
}

// As on Linux with SIGPIPE ignored: Windows has no such signal.
TEST(StelvaroCalcOnWindows, AReaderThatWentAwayEndsTheBatchAtOnceWithOneMessage) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += kRecord;  // far more output than a pipe holds
  const Ended ended = RunProgram("--batch --separator ,", input, true);
  EXPECT_EQ(ended.status, 1u);
  // Once, not a flood, and as Windows says it.
  EXPECT_EQ(ended.err,
            "stelvaro-calc: write error: " + stelvaro::testing::WindowsMessage(ClosedPipeWriteFailure()) + "\n");
}

// Each failure in Windows' words for the code the test itself meets when it
// opens the path; the next input is still read.
TEST(StelvaroCalcOnWindows, AnInputThatCannotBeOpenedIsToldInWindowsWords) {
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("stelvaro input " + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directory(directory);
  const std::filesystem::path missing = directory / "missing.tsv";
  for (const std::filesystem::path& path : {directory, missing}) {
    SCOPED_TRACE(path.string());
    const Ended ended = RunProgram("--batch --separator , \"" + path.string() + "\" -", std::string(kRecord));
    EXPECT_EQ(ended.status, 1u);
    EXPECT_EQ(ended.err, "stelvaro-calc: " + path.string() + ": " +
                             stelvaro::testing::WindowsMessage(stelvaro::testing::OpenFailure(path)) + "\n");
    EXPECT_EQ(ended.out, RunInProcess({"--batch", "--separator", ","}, std::string(kRecord)).out);
  }
  std::filesystem::remove(directory);
}

// A string of the version resource's English (United States), Unicode block.
std::wstring VersionString(const std::vector<char>& block, const wchar_t* name) {
  const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return L"(none)";
  return std::wstring(static_cast<const wchar_t*>(value), length - 1);  // without the terminator
}

std::wstring Wide(std::string_view text) { return std::wstring(text.begin(), text.end()); }  // ASCII only

// What Windows shows in the file's properties: the project's version, and
// the window program's company, product and copyright.
TEST(StelvaroCalcOnWindows, TheFileCarriesTheProjectsVersion) {
  const std::wstring program = ProgramPath().wstring();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  const std::string version = STELVARO_VERSION;  // "MAJOR.MINOR"
  const DWORD major = static_cast<DWORD>(std::stoul(version.substr(0, version.find('.'))));
  const DWORD minor = static_cast<DWORD>(std::stoul(version.substr(version.find('.') + 1)));
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(minor, major));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(minor, major));

  EXPECT_EQ(VersionString(block, L"FileVersion"), Wide(version));
  EXPECT_EQ(VersionString(block, L"ProductVersion"), Wide(version));
  EXPECT_EQ(VersionString(block, L"ProductName"), L"Stelvaro");
  EXPECT_EQ(VersionString(block, L"CompanyName"), L"Stelvaro");
  EXPECT_EQ(VersionString(block, L"LegalCopyright"), Wide(STELVARO_COPYRIGHT));
  EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"stelvaro-calc.exe");
  EXPECT_EQ(VersionString(block, L"InternalName"), L"stelvaro-calc");
  EXPECT_EQ(VersionString(block, L"FileDescription"), L"Stelvaro command-line calculator");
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
