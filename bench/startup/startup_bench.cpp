// Start-up benchmark: the calculator beside a bare Qt window of the same size,
// each launched afresh on a private Xvfb server, timed from just before the
// launch to the first painted frame (reported by the child on a pipe), and
// weighed by its peak resident memory (from wait4 once it has exited), with
// the resident memory at the first frame split by what it belongs to.
//
//   startup_bench [--runs N] [--warmup N] [--timeout SECONDS]
//                 [--bare PATH] [--stelvaro PATH]
//
// Runs alternate between the two programs, the order flipping every pair, so
// that noise on the machine falls on both alike. The first --warmup pairs
// fill the page cache and are not counted.
//
// The children get a private session bus, as on a desktop: without one, the
// first Qt program on a display would start a bus of its own (dbus-launch),
// which outlives it and makes the first run unlike the others.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr char kPipeVariable[] = "STARTUP_BENCH_FD";  // as in first_paint_report.h
constexpr char kFrameComplete = 'P';
constexpr double kTarget = 1.1;

// What a failure or an interruption must stop, by process id: set while it runs.
volatile sig_atomic_t gXvfb = 0;
volatile sig_atomic_t gBus = 0;
volatile sig_atomic_t gChild = 0;
std::string gScratch;  // private directory: the children's runtime dir, the bus socket, logs

void StopProcess(pid_t pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 200; ++i) {  // up to 2 s, then force it
    if (::waitpid(pid, nullptr, WNOHANG) != 0) return;
    ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

void CleanUp() {
  for (volatile sig_atomic_t* started : {&gChild, &gBus, &gXvfb}) {
    StopProcess(static_cast<pid_t>(*started));
    *started = 0;
  }
  if (!gScratch.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(gScratch, ignored);
    gScratch.clear();
  }
}

// An interruption only sets this; the waits notice it (their system calls
// return early) and clean up as after any failure.
volatile sig_atomic_t gInterrupted = 0;

void OnSignal(int received) { gInterrupted = received; }

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "startup_bench: %s\n", message.c_str());
  CleanUp();
  std::exit(gInterrupted ? 128 + gInterrupted : 1);
}

void StopIfInterrupted() {
  if (gInterrupted) Fail("interrupted");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double Now() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Waits until `fd` is readable (or at its end) or `deadline`, on the Now()
// clock, passes.
bool WaitReadable(int fd, double deadline) {
  for (;;) {
    StopIfInterrupted();
    const double left = deadline - Now();
    if (left <= 0) return false;
    pollfd watch{fd, POLLIN, 0};
    const int ready = ::poll(&watch, 1, static_cast<int>(left * 1000) + 1);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) Fail(std::string("poll: ") + std::strerror(errno));
  }
}

// Redirects standard output and error of a freshly forked child to `path`.
void RedirectOutput(const std::string& path) {
  const int log = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (log < 0) ::_exit(126);
  ::dup2(log, STDOUT_FILENO);
  ::dup2(log, STDERR_FILENO);
  ::close(log);
  const int nothing = ::open("/dev/null", O_RDONLY);
  if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
}

// Starts a server that writes one line to a descriptor once it accepts
// connections (Xvfb's -displayfd, dbus-daemon's --print-address); `arguments`
// get that descriptor's number wherever they hold "{fd}". Returns the line.
std::string StartServer(const std::string& name, std::vector<std::string> arguments, volatile sig_atomic_t& pid,
                        double timeoutSeconds) {
  int ready[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
  for (std::string& argument : arguments) {
    if (const auto at = argument.find("{fd}"); at != std::string::npos) {
      argument.replace(at, 4, std::to_string(ready[1]));
    }
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string log = gScratch + "/" + name + ".log";
  const pid_t started = ::fork();
  if (started < 0) Fail(std::string("fork: ") + std::strerror(errno));
  if (started == 0) {
    ::fcntl(ready[1], F_SETFD, 0);  // the one descriptor the server must keep
    RedirectOutput(log);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  pid = started;
  ::close(ready[1]);
  std::string line;
  const double deadline = Now() + timeoutSeconds;
  while (line.empty() || line.back() != '\n') {
    if (!WaitReadable(ready[0], deadline)) Fail(name + " did not become ready:\n" + ReadFile(log));
    char chunk[256];
    const ssize_t got = ::read(ready[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail(name + " exited before it was ready:\n" + ReadFile(log));
    line.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(ready[0]);
  line.pop_back();
  return line;
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (::access((directory + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// The children's environment: ours, less whatever would let one of them pick
// another platform plugin, theme, style, scale, display or bus than the other.
std::vector<std::string> ChildEnvironment(int display, const std::string& bus) {
  static const std::set<std::string, std::less<>> dropped = {"DISPLAY",
                                                             "WAYLAND_DISPLAY",
                                                             "XAUTHORITY",
                                                             "XDG_CURRENT_DESKTOP",
                                                             "XDG_SESSION_DESKTOP",
                                                             "XDG_SESSION_TYPE",
                                                             "DESKTOP_SESSION",
                                                             "GNOME_DESKTOP_SESSION_ID",
                                                             "KDE_FULL_SESSION",
                                                             "KDE_SESSION_VERSION",
                                                             "XDG_RUNTIME_DIR",
                                                             "DBUS_SESSION_BUS_ADDRESS",
                                                             "GDK_SCALE",
                                                             "GDK_DPI_SCALE",
                                                             "GTK_THEME",
                                                             kPipeVariable};
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    const std::string_view name = text.substr(0, text.find('='));
    if (dropped.count(name) || name.starts_with("QT_") || name.starts_with("QML")) continue;
    environment.emplace_back(text);
  }
  environment.push_back("DISPLAY=:" + std::to_string(display));
  environment.push_back("QT_QPA_PLATFORM=xcb");
  environment.push_back("XDG_RUNTIME_DIR=" + gScratch);
  environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
  return environment;
}

// What a resident mapping belongs to, for the split of the memory at the
// first frame. File pages (libraries, fonts) are shared with every other
// process that maps them; anonymous memory is the process's own.
const char* PartOf(std::string_view mapping, std::string_view executable) {
  if (mapping == executable) return "the program's own code";
  if (mapping.starts_with("[heap]") || mapping.starts_with("[anon") || mapping.starts_with("[stack")) {
    return "heap, stacks (anonymous)";
  }
  if (mapping.starts_with("/memfd:") || mapping.starts_with("/SYSV")) return "backing store (shared with X)";
  if (mapping.find("/qt6/plugins/") != std::string_view::npos) return "Qt plugins";
  if (mapping.find("/libQt6") != std::string_view::npos) return "Qt libraries";
  if (mapping.find("/fonts/") != std::string_view::npos || mapping.find("/fontconfig/") != std::string_view::npos) {
    return "font files and font caches";
  }
  for (std::string_view text : {"/libfreetype", "/libharfbuzz", "/libfontconfig", "/libpng", "/libbrotli"}) {
    if (mapping.find(text) != std::string_view::npos) return "text: FreeType, HarfBuzz, fontconfig";
  }
  if (mapping.find("/libjpeg") != std::string_view::npos) return "JPEG decoder";
  if (mapping.find("/libc.so") != std::string_view::npos || mapping.find("/libstdc++") != std::string_view::npos ||
      mapping.find("/libm.so") != std::string_view::npos || mapping.find("/ld-linux") != std::string_view::npos) {
    return "C and C++ run-time";
  }
  if (mapping.starts_with("/")) return "other libraries and files";
  return "other";
}

struct Program {
  std::string label;
  std::string path;
  std::vector<double> seconds;                        // launch to first frame
  std::vector<long> peakKiB;                          // ru_maxrss
  std::vector<double> cpuSeconds;                     // user + system, over the whole life of the process
  std::vector<long> anonymousKiB;                     // anonymous memory at the first frame
  std::vector<std::map<std::string, long>> partsKiB;  // resident at the first frame, by PartOf
  std::string plugins;                                // as reported by the first run
  bool pluginsVaried = false;
};

// One launch: seconds from just before fork to the child's first-frame byte,
// then, untimed, its report and its exit.
void RunOnce(Program& program, const std::vector<std::string>& baseEnvironment, double timeoutSeconds, bool counted) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) Fail(std::string("pipe: ") + std::strerror(errno));
  // Everything the child needs is built before the clock starts and before
  // fork, so the child only execs.
  std::vector<std::string> environment = baseEnvironment;
  environment.push_back(std::string(kPipeVariable) + "=" + std::to_string(report[1]));
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string path = program.path;
  char* argv[] = {path.data(), nullptr};
  const std::string log = gScratch + "/" + program.label + ".log";

  const double t0 = Now();
  const pid_t pid = ::fork();
  if (pid < 0) Fail(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    ::fcntl(report[1], F_SETFD, 0);
    RedirectOutput(log);
    ::execve(path.c_str(), argv, envp.data());
    ::_exit(127);
  }
  gChild = pid;
  ::close(report[1]);

  char mark = 0;
  for (;;) {
    if (!WaitReadable(report[0], t0 + timeoutSeconds)) {
      Fail(program.label + " painted nothing within " + std::to_string(static_cast<int>(timeoutSeconds)) +
           " s; its output:\n" + ReadFile(log));
    }
    const ssize_t got = ::read(report[0], &mark, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) Fail(program.label + " exited before its first paint; its output:\n" + ReadFile(log));
    break;
  }
  const double t1 = Now();

  std::string rest;
  for (;;) {
    if (!WaitReadable(report[0], t1 + timeoutSeconds)) Fail(program.label + " did not finish its report");
    char chunk[512];
    const ssize_t got = ::read(report[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    rest.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(report[0]);

  int status = 0;
  rusage usage{};
  pid_t done = 0;
  while ((done = ::wait4(pid, &status, WNOHANG, &usage)) == 0) {
    StopIfInterrupted();
    if (Now() > t1 + timeoutSeconds) Fail(program.label + " did not exit after its first paint");
    ::usleep(1000);
  }
  if (done < 0) Fail(std::string("wait4: ") + std::strerror(errno));
  gChild = 0;

  if (mark != kFrameComplete) {
    Fail(program.label + "'s first frame lacked what it must show (mark '" + std::string(1, mark) + "')");
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    Fail(program.label + " ended abnormally (status " + std::to_string(status) + "); its output:\n" + ReadFile(log));
  }

  std::string plugins;
  long rss = -1, pss = -1, anonymousKiB = -1;
  std::map<std::string, long> parts;
  std::error_code noPath;
  const std::string executable = std::filesystem::weakly_canonical(program.path, noPath).string();
  std::istringstream lines(rest);
  for (std::string line; std::getline(lines, line);) {
    long kib = 0;
    int consumed = 0;
    if (line.starts_with("plugin ")) {
      plugins += line.substr(7) + '\n';
    } else if (std::sscanf(line.c_str(), "map %ld %n", &kib, &consumed) == 1 && consumed > 0) {
      parts[PartOf(std::string_view(line).substr(static_cast<std::size_t>(consumed)), executable)] += kib;
    } else if (std::sscanf(line.c_str(), "memory %ld %ld %ld", &rss, &pss, &anonymousKiB) != 3) {
      Fail(program.label + " sent an unreadable report line: " + line);
    }
  }
  if (anonymousKiB < 0) Fail(program.label + " did not report its memory");
  if (program.seconds.empty() && program.plugins.empty()) {
    program.plugins = plugins;
  } else if (plugins != program.plugins) {
    program.pluginsVaried = true;
  }
  if (counted) {
    program.seconds.push_back(t1 - t0);
    program.peakKiB.push_back(usage.ru_maxrss);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    program.cpuSeconds.push_back(seconds(usage.ru_utime) + seconds(usage.ru_stime));
    program.anonymousKiB.push_back(anonymousKiB);
    program.partsKiB.push_back(std::move(parts));
  }
}

template <typename T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? static_cast<double>(values[n / 2])
               : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2;
}

std::set<std::string> Lines(const std::string& text, std::string_view prefix = {}) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && std::string_view(line).starts_with(prefix)) lines.insert(line);
  }
  return lines;
}

std::string Join(const std::set<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text.empty() ? "(none)" : text;
}

// Prints which Qt plugins each loaded; the platform plugin and the platform
// theme must be the same, or the comparison is not fair.
bool SamePlatform(const Program& bare, const Program& stelvaro) {
  bool same = true;
  for (const char* kind : {"platforms/", "platformthemes/"}) {
    const auto a = Lines(bare.plugins, kind);
    const auto b = Lines(stelvaro.plugins, kind);
    std::printf("  %-16s %s: %s | %s: %s\n", kind, bare.label.c_str(), Join(a).c_str(), stelvaro.label.c_str(),
                Join(b).c_str());
    if (a != b) same = false;
  }
  const auto a = Lines(bare.plugins);
  const auto b = Lines(stelvaro.plugins);
  std::set<std::string> common, onlyA, onlyB;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::inserter(common, common.end()));
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(onlyA, onlyA.end()));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::inserter(onlyB, onlyB.end()));
  std::printf("  %-16s %s\n", "both:", Join(common).c_str());
  std::printf("  %-16s %s\n", ("only " + bare.label + ":").c_str(), Join(onlyA).c_str());
  std::printf("  %-16s %s\n", ("only " + stelvaro.label + ":").c_str(), Join(onlyB).c_str());
  return same;
}

std::string Neighbour(const std::string& name) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path(".") : self.parent_path()) / name;
}

int WholeNumber(const char* option, const char* value) {
  char* end = nullptr;
  const long number = value ? std::strtol(value, &end, 10) : -1;
  if (value == nullptr || *end != '\0' || number < 0 || number > 100000) {
    std::fprintf(stderr, "startup_bench: %s needs a whole number\n", option);
    std::exit(2);
  }
  return static_cast<int>(number);
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 20;
  int warmup = 2;
  int timeout = 30;
  Program bare;
  bare.label = "bare";
  bare.path = Neighbour("bare_window");
  Program stelvaro;
  stelvaro.label = "Stelvaro";
  stelvaro.path = Neighbour("stelvaro_first_paint");
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (option == "--runs") {
      runs = WholeNumber(argv[i], value), ++i;
    } else if (option == "--warmup") {
      warmup = WholeNumber(argv[i], value), ++i;
    } else if (option == "--timeout") {
      timeout = WholeNumber(argv[i], value), ++i;
    } else if (option == "--bare" && value) {
      bare.path = value, ++i;
    } else if (option == "--stelvaro" && value) {
      stelvaro.path = value, ++i;
    } else {
      std::fprintf(stderr,
                   "usage: startup_bench [--runs N] [--warmup N] [--timeout SECONDS] [--bare PATH] "
                   "[--stelvaro PATH]\n");
      return 2;
    }
  }
  if (runs < 1 || timeout < 1) {
    std::fprintf(stderr, "startup_bench: --runs and --timeout must be at least 1\n");
    return 2;
  }
  for (const Program* program : {&bare, &stelvaro}) {
    if (::access(program->path.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "startup_bench: no program at %s\n", program->path.c_str());
      return 2;
    }
  }
  if (!OnPath("Xvfb")) {
    std::fprintf(stderr, "startup_bench: Xvfb is needed (Debian package xvfb)\n");
    return 2;
  }

  struct sigaction stop {};
  stop.sa_handler = OnSignal;  // no SA_RESTART: a wait in progress returns at once
  for (int interruption : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(interruption, &stop, nullptr);
  char scratch[] = "/tmp/startup-bench.XXXXXX";
  if (::mkdtemp(scratch) == nullptr) Fail(std::string("mkdtemp: ") + std::strerror(errno));
  gScratch = scratch;

  // -noreset: each child is the server's only client, and by default the
  // server resets itself whenever its last client leaves, a reset the next
  // child would wait for (some 35 ms here, on every run of both programs). A
  // desktop's server never resets between two program starts.
  const int display = std::atoi(
      StartServer("Xvfb", {"Xvfb", "-displayfd", "{fd}", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"},
                  gXvfb, timeout)
          .c_str());
  std::string bus;
  if (OnPath("dbus-daemon")) {
    bus = StartServer("dbus-daemon",
                      {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                       "--address=unix:path=" + gScratch + "/bus", "--print-address={fd}"},
                      gBus, timeout);
  } else {
    // Nothing listens there: the children find no bus, and neither starts one.
    bus = "unix:path=" + gScratch + "/no-bus";
  }
  const std::vector<std::string> environment = ChildEnvironment(display, bus);

  for (int pair = 0; pair < warmup + runs; ++pair) {
    const bool counted = pair >= warmup;
    if (pair % 2 == 0) {
      RunOnce(bare, environment, timeout, counted);
      RunOnce(stelvaro, environment, timeout, counted);
    } else {
      RunOnce(stelvaro, environment, timeout, counted);
      RunOnce(bare, environment, timeout, counted);
    }
  }

  std::printf(
      "Start-up to the first painted frame: Xvfb :%d 1280x800x24 -noreset, QT_QPA_PLATFORM=xcb, %s, "
      "%d runs each after %d warm-up pairs\n",
      display, gBus > 0 ? "private session bus" : "no session bus", runs, warmup);
  std::printf("Qt plugins loaded:\n");
  const bool same = SamePlatform(bare, stelvaro);
  if (bare.pluginsVaried || stelvaro.pluginsVaried) std::printf("  (the plugins loaded varied between runs)\n");

  // CPU time and anonymous memory are not the targets, but they are less
  // swayed by other work on the machine and by what other processes share.
  std::printf("\n%-9s %10s %8s %8s %15s %9s %17s\n", "", "first frame", "", "", "peak RSS", "CPU", "anon. memory");
  std::printf("%-9s %10s %8s %8s %15s %9s %17s\n", "program", "median ms", "min ms", "max ms", "median MiB",
              "median ms", "at frame, MiB");
  for (const Program* program : {&bare, &stelvaro}) {
    const auto [low, high] = std::minmax_element(program->seconds.begin(), program->seconds.end());
    std::printf("%-9s %10.1f %8.1f %8.1f %15.1f %9.1f %17.1f\n", program->label.c_str(), Median(program->seconds) * 1e3,
                *low * 1e3, *high * 1e3, Median(program->peakKiB) / 1024.0, Median(program->cpuSeconds) * 1e3,
                Median(program->anonymousKiB) / 1024.0);
  }
  const double timeRatio = Median(stelvaro.seconds) / Median(bare.seconds);
  const double memoryRatio = Median(stelvaro.peakKiB) / Median(bare.peakKiB);
  std::printf("\nStelvaro / bare: time to first frame %.2fx (target %.1fx: %s), peak memory %.2fx (target %.1fx: %s)\n",
              timeRatio, kTarget, timeRatio <= kTarget ? "met" : "MISSED", memoryRatio, kTarget,
              memoryRatio <= kTarget ? "met" : "MISSED");
  std::printf("                 CPU time %.2fx, anonymous memory at the first frame %.2fx\n",
              Median(stelvaro.cpuSeconds) / Median(bare.cpuSeconds),
              Median(stelvaro.anonymousKiB) / Median(bare.anonymousKiB));

  // Where the difference lies: each part's median over the runs.
  std::set<std::string> partNames;
  for (const Program* program : {&bare, &stelvaro}) {
    for (const auto& run : program->partsKiB) {
      for (const auto& [name, kib] : run) partNames.insert(name);
    }
  }
  auto medianPart = [](const Program& program, const std::string& name) {
    std::vector<long> values;
    for (const auto& run : program.partsKiB) {
      const auto found = run.find(name);
      values.push_back(found == run.end() ? 0 : found->second);
    }
    return values.empty() ? 0.0 : Median(values) / 1024.0;
  };
  std::printf("\nResident memory at the first frame, by part (median MiB):\n");
  std::printf("  %-38s %8s %9s %11s\n", "part", bare.label.c_str(), stelvaro.label.c_str(), "difference");
  double bareSum = 0, stelvaroSum = 0;
  for (const std::string& name : partNames) {
    const double a = medianPart(bare, name);
    const double b = medianPart(stelvaro, name);
    bareSum += a;
    stelvaroSum += b;
    std::printf("  %-38s %8.2f %9.2f %+11.2f\n", name.c_str(), a, b, b - a);
  }
  std::printf("  %-38s %8.2f %9.2f %+11.2f\n", "sum of the medians", bareSum, stelvaroSum, stelvaroSum - bareSum);

  // What the children said on the way (warnings and the like), once each.
  for (const Program* program : {&bare, &stelvaro}) {
    const auto said = Lines(ReadFile(gScratch + "/" + program->label + ".log"));
    if (said.empty()) continue;
    std::printf("\n%s wrote (distinct lines, first 10):\n", program->label.c_str());
    int shown = 0;
    for (const std::string& line : said) {
      if (++shown > 10) break;
      std::printf("  %s\n", line.c_str());
    }
  }

  CleanUp();
  if (!same) {
    std::fprintf(stderr, "startup_bench: the two programs ran on different platform plugins or themes\n");
    return 1;
  }
  return 0;
}
