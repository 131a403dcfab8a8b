#pragma once
// What both start-up contenders do at their first painted frame: one byte to
// the driver on the pipe it named (the timed part ends there), then, untimed,
// the memory in use, where it lies (resident memory by mapping), and the Qt
// plugins this process has loaded, so the driver can check that both ran on
// the same platform plugin and theme; then the event loop ends, so the
// process exits and the driver can collect its peak memory.
//
// Run by hand (no pipe named), the result goes to standard output instead.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace startup_bench {

inline constexpr char kPipeVariable[] = "STARTUP_BENCH_FD";
inline constexpr char kFrameComplete = 'P';
inline constexpr char kFrameIncomplete = 'I';  // painted, but without something it must show
inline constexpr int kIncompleteExitCode = 3;

// The Qt plugins mapped into this process, one "plugin kind/file" line each
// (plugin platforms/libqxcb.so).
inline std::string LoadedQtPlugins() {
  std::set<std::string> plugins;
  if (std::FILE* maps = std::fopen("/proc/self/maps", "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
      std::string_view text(line);
      const auto at = text.find("/qt6/plugins/");
      if (at == std::string_view::npos) continue;
      std::string_view plugin = text.substr(at + std::strlen("/qt6/plugins/"));
      while (!plugin.empty() && (plugin.back() == '\n' || plugin.back() == ' ')) plugin.remove_suffix(1);
      plugins.emplace(plugin);
    }
    std::fclose(maps);
  }
  std::string list;
  for (const std::string& plugin : plugins) list += "plugin " + plugin + '\n';
  return list;
}

// Memory at this moment, as "memory RSS PSS ANONYMOUS" in KiB: the peak the
// driver gets from the kernel counts every library page touched in full;
// the anonymous part (heap, stacks, the backing store) is the program's own
// data and does not depend on what other processes share with it.
inline std::string MemoryNow() {
  long rss = -1, pss = -1, anonymous = -1;
  if (std::FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, rollup)) {
      long value = 0;
      if (std::sscanf(line, "Rss: %ld", &value) == 1) rss = value;
      else if (std::sscanf(line, "Pss: %ld", &value) == 1) pss = value;
      else if (std::sscanf(line, "Anonymous: %ld", &value) == 1) anonymous = value;
    }
    std::fclose(rollup);
  }
  return "memory " + std::to_string(rss) + ' ' + std::to_string(pss) + ' ' + std::to_string(anonymous) + '\n';
}

// Resident memory by what is mapped, one "map KiB NAME" line each: a file's
// path, or [heap], [stack], [anon] for anonymous memory.
inline std::string ResidentByMapping() {
  std::map<std::string, long> resident;
  if (std::FILE* smaps = std::fopen("/proc/self/smaps", "r")) {
    char line[4096];
    std::string current = "[anon]";
    while (std::fgets(line, sizeof line, smaps)) {
      long kib = 0;
      if (std::sscanf(line, "Rss: %ld kB", &kib) == 1) {
        resident[current] += kib;
        continue;
      }
      // A mapping's header: "start-end perms offset dev inode [name]".
      char range[64], perms[8], offset[32], device[32];
      unsigned long inode = 0;
      int consumed = 0;
      if (std::sscanf(line, "%63s %7s %31s %31s %lu %n", range, perms, offset, device, &inode, &consumed) == 5 &&
          std::strchr(range, '-') != nullptr) {
        std::string_view name(line + consumed);
        while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.remove_suffix(1);
        current = name.empty() ? "[anon]" : std::string(name);
      }
    }
    std::fclose(smaps);
  }
  std::string list;
  for (const auto& [name, kib] : resident) {
    if (kib > 0) list += "map " + std::to_string(kib) + ' ' + name + '\n';
  }
  return list;
}

inline bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class FirstPaintReporter : public QObject {
 public:
  // `complete` is asked once the first frame is painted; false marks the
  // frame as lacking something it must show, which the driver treats as a
  // failed run rather than a fast one.
  explicit FirstPaintReporter(QWidget* window, std::function<bool()> complete = {})
      : window_(window), complete_(std::move(complete)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget == window_ || window_->isAncestorOf(widget)) {
        seen_ = true;
        // A frame's paint events are sent one after another, the window's
        // first and its children's after, within one synchronous repaint
        // that ends with the flush to the screen; a queued call runs only
        // once that repaint is over, so the report covers the whole frame.
        QMetaObject::invokeMethod(
            this, [this] { Report(); }, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  void Report() {
    const bool complete = !complete_ || complete_();
    const char* named = std::getenv(kPipeVariable);
    if (named != nullptr && *named != '\0') {
      const int fd = std::atoi(named);
      const char mark = complete ? kFrameComplete : kFrameIncomplete;
      WriteAll(fd, std::string_view(&mark, 1));
      WriteAll(fd, MemoryNow() + ResidentByMapping() + LoadedQtPlugins());
      ::close(fd);
    } else {
      std::printf("first frame painted%s\n%s%s", complete ? "" : " WITHOUT its required content", MemoryNow().c_str(),
                  LoadedQtPlugins().c_str());
    }
    QCoreApplication::exit(complete ? 0 : kIncompleteExitCode);
  }

  QWidget* window_;
  std::function<bool()> complete_;
  bool seen_ = false;
};

}  // namespace startup_bench
