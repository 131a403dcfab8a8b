#include "win32/t_application.h"

#include <cstdint>
#include <span>
#include <vector>

#include "calc/errors.h"
#include "form/application_title.h"
#include "form/box_text.h"
#include "form/error_box_text.h"
#include "platform/decimal_separator.h"
#include "win32/locale_lower_case.h"
#include "win32/resource_names.h"
#include "win32/t_form1.h"
#include "win32/wide_text.h"
#include "win32/window_owner.h"

namespace stelvaro {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";

std::wstring ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The banner's file among the program's resources, mapped with the program;
// nothing when it is missing, which the picture reports in its place.
std::span<const std::uint8_t> BannerBytes(HINSTANCE instance) {
  HRSRC found = FindResourceW(instance, kBannerName, RT_RCDATA);
  HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return {};
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(instance, found)};
}

}  // namespace

TApplication::TApplication(HINSTANCE instance)
    : instance_(instance),
      title_(Widen(ApplicationTitle(Narrow(ExecutablePath()), "\\/", LocaleLowerCase))),
      separator_(ReadDecimalSeparator()) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconW(instance_, kMainIconName);
  windowClass.lpszClassName = kApplicationClass;
  if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw Exception("cannot register the application's window class");
  TForm1::RegisterClasses(instance_);
  // Of no size, at the centre of the primary screen: never seen as a
  // rectangle, it carries the title and the icon on the taskbar.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
  window_ = CreateWindowExW(0, kApplicationClass, title_.c_str(),
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, x, y, 0, 0, nullptr,
                            nullptr, instance_, this);
  if (window_ == nullptr) throw Exception("cannot create the application's window");
  // Its window menu offers restore, minimise and close only.
  if (HMENU menu = GetSystemMenu(window_, FALSE); menu != nullptr) {
    for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE}) DeleteMenu(menu, command, MF_BYCOMMAND);
  }
  presenter_ = [](HWND owner, const std::wstring& text, const std::wstring& caption) {
    MessageBoxW(owner, Widen(BoxDisplayText(Narrow(text), kLineBreak)).c_str(), caption.c_str(), MB_OK | MB_ICONERROR);
  };
}

TApplication::~TApplication() {
  mainForm_.reset();
  if (window_ != nullptr) DestroyWindow(window_);
}

void TApplication::CreateForm() {
  mainForm_ = std::make_unique<TForm1>(
      instance_, window_, [this](const std::function<void()>& work) { Guard(work); }, separator_,
      BannerBytes(instance_));
}

int TApplication::Run(int showCommand) {
  HWND form = mainForm_->Handle();
  switch (showCommand) {
    case SW_SHOWMAXIMIZED:
      ShowWindow(window_, SW_SHOWNOACTIVATE);
      ShowWindow(form, SW_SHOWMAXIMIZED);
      break;
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      // A minimised taskbar entry; the window first shows when it is restored.
      ShowWindow(window_, SW_SHOWMINNOACTIVE);
      break;
    default:
      ShowWindow(window_, SW_SHOWNOACTIVATE);
      ShowWindow(form, SW_SHOWNORMAL);
      SetForegroundWindow(form);
      break;
  }
  UpdateWindow(form);
  MSG message{};
  // GetMessage waits for the next message: the idle program takes no time.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A key whose handler failed was taken all the same: it goes no further
    // (Enter on Go must not arrive as a character after its error box).
    bool used = true;
    Guard([&] { used = mainForm_->HandleDialogKey(message); });
    if (used) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The main window goes first, then the application's.
  ShowWindow(form, SW_HIDE);
  mainForm_.reset();
  return 0;
}

void TApplication::Guard(const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    ReportError(std::current_exception());
  }
}

void TApplication::ReportError(std::exception_ptr error) {
  // A mouse operation in progress is abandoned.
  if (HWND captured = GetCapture(); captured != nullptr) SendMessageW(captured, WM_CANCELMODE, 0, 0);
  const std::optional<std::string> text = ErrorBoxTextFor(std::move(error));
  if (!text) return;  // EAbort: silent
  ShowBox(Widen(*text));
}

// Modal to the whole program: every window of it that could take input is
// disabled while the box shows; afterwards the window that was active gets
// the focus back where it was.
void TApplication::ShowBox(const std::wstring& text) {
  HWND active = GetActiveWindow();
  HWND focused = GetFocus();
  std::vector<HWND> disabled;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM list) -> BOOL {
        auto& windows = *reinterpret_cast<std::vector<HWND>*>(list);
        if (IsWindowVisible(window) && IsWindowEnabled(window)) windows.push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&disabled));
  std::erase(disabled, window_);  // the box's owner: the box itself disables it
  for (HWND window : disabled) EnableWindow(window, FALSE);
  // The box comes up centred on its owner: on the active window's monitor,
  // the hidden window stands at that monitor's centre while the box shows.
  RECT home{};
  GetWindowRect(window_, &home);
  HMONITOR monitor = active != nullptr ? MonitorFromWindow(active, MONITOR_DEFAULTTONEAREST) : nullptr;
  const bool moved = monitor != nullptr && monitor != MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST);
  if (moved) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    SetWindowPos(window_, nullptr, (info.rcMonitor.left + info.rcMonitor.right) / 2,
                 (info.rcMonitor.top + info.rcMonitor.bottom) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  presenter_(window_, text, title_);
  if (moved) SetWindowPos(window_, nullptr, home.left, home.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (HWND window : disabled) EnableWindow(window, TRUE);
  if (active != nullptr && IsWindow(active)) SetActiveWindow(active);
  if (focused != nullptr && IsWindow(focused)) SetFocus(focused);
}

// The locale as the user has set it now, and its separator; texts already
// shown stay as they are.
void TApplication::ReadSettings() {
  SetThreadLocale(GetUserDefaultLCID());
  separator_ = ReadDecimalSeparator();
  if (mainForm_) mainForm_->SetDecimalSeparator(separator_);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* application = OwnerOf<TApplication>(window, message, lParam);
  if (application == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return AnswerGuarded([application](const std::function<void()>& work) { application->Guard(work); },
                       [&] { return application->OnMessage(window, message, wParam, lParam); }, window, message, wParam,
                       lParam);
}

LRESULT TApplication::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND form = mainForm_ ? mainForm_->Handle() : nullptr;
  switch (message) {
    case WM_SETTINGCHANGE:  // WM_WININICHANGE, whichever section it names
      ReadSettings();
      return 0;
    case WM_ACTIVATE:
      // The taskbar entry activated: the main window takes it over, unless a
      // box keeps it disabled.
      if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && form != nullptr && IsWindowVisible(form) &&
          IsWindowEnabled(form))
        SetActiveWindow(form);
      return 0;
    case WM_SIZE:
      // Restored from the taskbar after a minimised start: the main window
      // shows for the first time.
      if (wParam == SIZE_RESTORED && form != nullptr && !IsWindowVisible(form)) {
        ShowWindow(form, SW_SHOWNORMAL);
        SetActiveWindow(form);
      }
      return 0;
    case WM_CLOSE:
      // Close on the taskbar entry closes the main window.
      if (form != nullptr) SendMessageW(form, WM_CLOSE, 0, 0);
      return 0;
    case WM_QUERYENDSESSION: return TRUE;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace stelvaro
