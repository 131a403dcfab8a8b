// The banner picture when its file is damaged.
#include <gtest/gtest.h>

#include <windows.h>

#include <io.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "tests/win32/canvas.h"
#include "win32/resource_names.h"
#include "win32/scheme_colours.h"
#include "win32/t_form1.h"

namespace stelvaro {
namespace {

// A file in the temporary folder, gone once closed.
std::FILE* OpenTemporaryFile() {
  wchar_t folder[MAX_PATH + 1] = {}, path[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, folder);
  // Passing 0 makes the system pick an unused name and create the empty file, which the open below
  // then reuses.
  GetTempFileNameW(folder, L"stv", 0, path);
  // The `+` lets the same stream be read back, `b` leaves line ends as written, and `D` deletes
  // the file when its last descriptor closes.
  std::FILE* file = _wfopen(path, L"w+bD");
  if (file == nullptr) throw std::runtime_error("cannot open a temporary file");
  return file;
}

// Standard error into a file for as long as it lives.
class StandardErrorCapture {
 public:
  // `file_` is declared before `saved_`, so if the open throws, nothing has been duplicated and
  // descriptor 2 is untouched.
  StandardErrorCapture() : file_(OpenTemporaryFile()), saved_(_dup(2)) {
    // Text buffered earlier must go to the old destination, or it would count as captured.
    std::fflush(stderr);
    _dup2(_fileno(file_), 2);
  }
  ~StandardErrorCapture() {
    // The order matters: flush while descriptor 2 still leads to the file, then put the old target
    // back, which also closes the file's duplicate, and only then close the file so that it is
    // deleted.
    std::fflush(stderr);
    _dup2(saved_, 2);
    _close(saved_);
    std::fclose(file_);
  }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  // Descriptor 2 and `file_` share one file position. Reading from the start through to the end
  // leaves it at the end, so later error output is appended.
  std::string Text() const {
    std::fflush(stderr);
    std::string text;
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) text += static_cast<char>(c);
    return text;
  }

 private:
  std::FILE* file_;
  int saved_;
};

// A view of the resource inside the running module: nothing is copied or needs freeing, and a
// missing resource gives an empty span.
std::span<const std::uint8_t> ProgramBanner() {
  HMODULE program = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(program, kBannerName, RT_RCDATA);
  const void* bytes = found != nullptr ? LockResource(LoadResource(program, found)) : nullptr;
  return {static_cast<const std::uint8_t*>(bytes), bytes != nullptr ? SizeofResource(program, found) : 0};
}

// A damaged banner costs the calculator nothing but the picture: every paint
// of the window ends, the picture's place shows the window's background, no
// error box comes up, and the reason is written once in the process's life.
TEST(Win32Picture, ADamagedBannerIsReportedOnceAndTheWindowStillPaints) {
  const std::span<const std::uint8_t> banner = ProgramBanner();
  ASSERT_GT(banner.size(), 1000u) << "the test program carries the program's resources";
  const std::vector<std::uint8_t> cut(banner.begin(), banner.begin() + banner.size() / 2);
  std::vector<std::uint8_t> scrambled(banner.begin(), banner.end());
  // The first quarter stays intact, then every seventh byte changes: for 1000 bytes, those at 250,
  // 257, 264 and so on.
  for (std::size_t at = scrambled.size() / 4; at < scrambled.size(); at += 7) scrambled[at] ^= 0x5A;

  // One capture spans both forms, so the line count at the end covers both kinds of damage
  // together.
  const StandardErrorCapture log;
  std::vector<std::string> errors;
  const HandlerRunner recordErrors = [&errors](const std::function<void()>& work) {
    try {
      work();
    } catch (const std::exception& error) {
      errors.emplace_back(error.what());
    }
  };
  HINSTANCE instance = GetModuleHandleW(nullptr);
  TForm1::RegisterClasses(instance);
  for (const auto& [damage, bytes] : {std::pair{"cut in half", std::span<const std::uint8_t>(cut)},
                                      std::pair{"scrambled", std::span<const std::uint8_t>(scrambled)}}) {
    SCOPED_TRACE(damage);
    TForm1 form(instance, nullptr, recordErrors, '.', bytes);
    ShowWindow(form.Handle(), SW_SHOWNOACTIVATE);
    HWND image = form.ControlOf(Component::Image1);
    for (int paint = 0; paint < 3; ++paint) {
      InvalidateRect(form.Handle(), nullptr, TRUE);
      // Paints the form and its children before returning, as no message loop runs here.
      RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      // A control whose painting stopped before validating its area would still have an update
      // region.
      for (const ComponentDefinition& definition : FormComponents())
        EXPECT_FALSE(GetUpdateRect(form.ControlOf(definition.id), nullptr, FALSE))
            << definition.name << " left unpainted";
    }
    RECT client{};
    GetClientRect(image, &client);
    Canvas canvas(client.right, client.bottom, RGB(255, 0, 255));
    // Drawing into a canvas makes the pixels independent of whatever covers the window on screen.
    SendMessageW(image, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    EXPECT_EQ(canvas.At(client.right / 2, client.bottom / 2), RgbOf(GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(canvas.At(0, 0), RgbOf(GetSysColor(COLOR_BTNFACE)));
  }
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
  const std::string text = log.Text();
  // Two forms with three forced repaints each must still leave a single line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  EXPECT_NE(text.find("Stelvaro: the banner picture cannot be shown: "), std::string::npos) << text;
}

}  // namespace
}  // namespace stelvaro
