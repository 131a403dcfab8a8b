// stelvaro-calc as a process, with real descriptors: a full disk, a reader
// that went away, a directory as input, and the memory one huge field takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr const char* kProgram = STELVARO_CALC_PATH;
constexpr std::string_view kRecord = "17\t80\t1,2\t17\t-497\n";

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Reset(); }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Reset();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }
  int Get() const { return fd_; }
  void Reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

struct Pipe {
  Descriptor read, write;
};

Pipe MakePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe2 failed");
  return {Descriptor(ends[0]), Descriptor(ends[1])};
}

Descriptor TemporaryFile() {
  const int fd = ::open(::testing::TempDir().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("O_TMPFILE failed");
  return Descriptor(fd);
}

std::string ReadAll(int fd) {
  std::string text;
  char chunk[4096];
  ::lseek(fd, 0, SEEK_SET);
  for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) text.append(chunk, static_cast<std::size_t>(got));
  return text;
}

struct Ended {
  int status;
  rusage usage;
  std::string err;

  bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
  bool KilledBy(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
};

// Starts the program with the given descriptors as its standard input and
// output; standard error is collected. `sigpipeDefault` undoes an ignored
// SIGPIPE of this process for the child, as a shell does.
class Child {
 public:
  Child(std::vector<std::string> args, int in, int out, bool sigpipeDefault) : err_(TemporaryFile()) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err_.Get(), 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    if (sigpipeDefault) sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    args.insert(args.begin(), kProgram);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, kProgram, &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("posix_spawn failed");
  }
  ~Child() {
    if (pid_ > 0) Wait();
  }

  Ended Wait() {
    Ended ended{};
    while (::wait4(pid_, &ended.status, 0, &ended.usage) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    ended.err = ReadAll(err_.Get());
    return ended;
  }

 private:
  pid_t pid_ = -1;
  Descriptor err_;
};

Descriptor FileWith(std::string_view text) {
  Descriptor file = TemporaryFile();
  if (::write(file.Get(), text.data(), text.size()) != static_cast<ssize_t>(text.size()))
    throw std::runtime_error("write");
  ::lseek(file.Get(), 0, SEEK_SET);
  return file;
}

std::string Repeated(std::string_view text, std::size_t times) {
  std::string all;
  all.reserve(text.size() * times);
  while (times-- > 0) all.append(text);
  return all;
}

// This process ignores SIGPIPE while one exists, so that a closed pipe shows
// as EPIPE here and the child inherits the ignored signal.
class SigpipeIgnored {
 public:
  SigpipeIgnored() : previous_(std::signal(SIGPIPE, SIG_IGN)) {}
  ~SigpipeIgnored() { std::signal(SIGPIPE, previous_); }

 private:
  void (*previous_)(int);
};

const std::vector<std::string> kSingle = {"--wrist", "17",     "--weight", "80",     "--life",
                                          "active",  "--gain", "normally", "--goal", "lose"};

TEST(StelvaroCalcProcess, AFullDiskIsAnErrorWithAMessage) {
  const Descriptor full(::open("/dev/full", O_WRONLY | O_CLOEXEC));
  ASSERT_GE(full.Get(), 0);
  const Descriptor records = FileWith(Repeated(kRecord, 3));
  for (const std::vector<std::string>& args :
       {kSingle, std::vector<std::string>{"--batch"}, std::vector<std::string>{"--version"}}) {
    SCOPED_TRACE(args[0]);
    Child child(args, records.Get(), full.Get(), true);
    const Ended ended = child.Wait();
    EXPECT_TRUE(ended.Exited(1)) << args[0] << " status " << ended.status;
    EXPECT_EQ(ended.err, "stelvaro-calc: write error: No space left on device\n") << args[0];
  }
}

TEST(StelvaroCalcProcess, AClosedPipeEndsQuietlyBySigpipe) {
  const SigpipeIgnored ignored;  // only for this process: the child gets the default back
  const Descriptor records = FileWith(Repeated(kRecord, 20000));
  for (const std::vector<std::string>& args : {kSingle, std::vector<std::string>{"--batch"}}) {
    SCOPED_TRACE(args[0]);
    Pipe out = MakePipe();
    out.read.Reset();  // the reader is gone before anything is written
    Child child(args, records.Get(), out.write.Get(), true);
    const Ended ended = child.Wait();
    EXPECT_TRUE(ended.KilledBy(SIGPIPE)) << args[0] << " status " << ended.status;
    EXPECT_EQ(ended.err, "");
  }
}

TEST(StelvaroCalcProcess, WithSigpipeIgnoredAClosedPipeStopsTheBatchAtOnceWithOneLine) {
  const SigpipeIgnored ignored;
  Pipe in = MakePipe();
  Pipe out = MakePipe();
  Child child({"--batch"}, in.read.Get(), out.write.Get(), false);
  in.read.Reset();
  out.write.Reset();
  out.read.Reset();  // nobody reads the answers
  // Offer far more records than a program that stops at once reads; a
  // program that reads on would take them all and end with success.
  const std::string records = Repeated(kRecord, 1 << 18);  // 4.5 MiB
  std::size_t offered = 0;
  int writeError = 0;
  while (offered < records.size()) {
    const ssize_t written = ::write(in.write.Get(), records.data() + offered, records.size() - offered);
    if (written < 0) {
      writeError = errno;
      break;
    }
    offered += static_cast<std::size_t>(written);
  }
  in.write.Reset();
  const Ended ended = child.Wait();
  EXPECT_EQ(writeError, EPIPE) << "the batch read all " << offered << " bytes";
  EXPECT_TRUE(ended.Exited(1)) << "status " << ended.status;
  EXPECT_EQ(ended.err, "stelvaro-calc: write error: Broken pipe\n");  // once, not a flood
}

TEST(StelvaroCalcProcess, ADirectoryAsInputIsAReadError) {
  const Descriptor directory(::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  const Descriptor out = TemporaryFile();
  {
    Child child({"--batch"}, directory.Get(), out.Get(), true);
    const Ended ended = child.Wait();
    EXPECT_TRUE(ended.Exited(1)) << "status " << ended.status;
    EXPECT_EQ(ended.err, "stelvaro-calc: standard input: Is a directory\n");
  }
  EXPECT_EQ(ReadAll(out.Get()), "");
}

// One record whose wrist is a single 100 MiB field of digits that the parser
// reads to the end and then rejects: the line, the field and the message
// naming it. Peak memory must stay under twice the line plus a small constant.
TEST(StelvaroCalcProcess, OneHugeFieldTakesLessThanTwiceItsLine) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed blocks in quarantine: peak memory means nothing here";
#endif
  constexpr std::size_t kField = std::size_t{100} << 20;
  constexpr std::size_t kConstant = std::size_t{16} << 20;  // the program itself, buffers
  const std::string_view rest = "x\t80\t1,2\t17\t-497\n";
  const std::size_t line = kField + rest.size();

  Pipe in = MakePipe();
  const Descriptor out = TemporaryFile();
  Child child({"--batch"}, in.read.Get(), out.Get(), true);
  in.read.Reset();
  const std::string zeros(1 << 20, '0');
  for (std::size_t sent = 0; sent < kField; sent += zeros.size()) {
    ASSERT_EQ(::write(in.write.Get(), zeros.data(), zeros.size()), static_cast<ssize_t>(zeros.size()));
  }
  ASSERT_EQ(::write(in.write.Get(), rest.data(), rest.size()), static_cast<ssize_t>(rest.size()));
  in.write.Reset();
  const Ended ended = child.Wait();
  ASSERT_TRUE(ended.Exited(1)) << "status " << ended.status << ": " << ended.err;
  EXPECT_EQ(ended.err, "stelvaro-calc: 1 of 1 record failed\n");

  struct stat written {};
  ::fstat(out.Get(), &written);
  const std::string message = "' is not a valid floating point value.\n";
  EXPECT_EQ(static_cast<std::size_t>(written.st_size), 12 + 1 + kField + 1 + message.size());
  char tail[64] = {};
  ASSERT_EQ(::pread(out.Get(), tail, message.size(), written.st_size - static_cast<off_t>(message.size())),
            static_cast<ssize_t>(message.size()));
  EXPECT_EQ(std::string(tail), message);

  const std::size_t peak = static_cast<std::size_t>(ended.usage.ru_maxrss) * 1024;
  EXPECT_LT(peak, 2 * line + kConstant) << "peak " << (peak >> 20) << " MiB for a " << (line >> 20) << " MiB line";
}

}  // namespace
