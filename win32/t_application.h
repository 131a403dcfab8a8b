#pragma once
// The application object on Windows: the title from the executable's name,
// the icon, the hidden window that owns the main window and stands for the
// program on the taskbar, the decimal separator kept in step with the
// settings, the error reporter, and the message loop.

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace stelvaro {

class TForm1;

class TApplication {
 public:
  explicit TApplication(HINSTANCE instance);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  const std::wstring& Title() const { return title_; }
  HWND Handle() const { return window_; }

  // Creates the main window from its definition, hidden.
  void CreateForm();
  TForm1* MainForm() const { return mainForm_.get(); }

  // Shows the main window as the program was launched (`showCommand`) and runs
  // the loop until the quit request; returns the exit code.
  int Run(int showCommand);

  // The error reporter: silent for EAbort, otherwise the box with the message
  // (and a full stop where the rule wants one) under the title.
  void ReportError(std::exception_ptr error);
  // Runs `work`, handing anything it raises to the reporter.
  void Guard(const std::function<void()>& work);

  // How the box is shown (it gets the whole message; the system's box shows
  // it shortened); tests put a recorder in its place.
  using BoxPresenter = std::function<void(HWND owner, const std::wstring& text, const std::wstring& caption)>;
  void SetBoxPresenter(BoxPresenter presenter) { presenter_ = std::move(presenter); }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void ReadSettings();
  void ShowBox(const std::wstring& text);

  HINSTANCE instance_;
  std::wstring title_;
  HWND window_ = nullptr;
  std::unique_ptr<TForm1> mainForm_;
  BoxPresenter presenter_;
  char separator_ = '.';
};

}  // namespace stelvaro
