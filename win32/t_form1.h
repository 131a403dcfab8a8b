#pragma once
// The calculator's main window in native Win32: the frame, with the
// components of the window's definition built in a loop as real controls
// (EDIT, BUTTON, STATIC) and as panels and a picture of our own classes, every
// event forwarded to the window's handlers.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "form/form1_handlers.h"
#include "form/form_layout.h"
#include "form/form_view.h"
#include "form/option_groups.h"
#include "win32/control_ids.h"
#include "win32/controls.h"
#include "win32/dialog_keys.h"
#include "win32/menu_bar.h"
#include "win32/scrolling.h"
#include "win32/window_font.h"
#include "win32/window_owner.h"

namespace stelvaro {

class TImage;
class TPanel;

inline constexpr wchar_t kFormClass[] = L"TForm1";

class TForm1 final : public FormView {
 public:
  // Registers the window classes once per process.
  static void RegisterClasses(HINSTANCE instance);

  // `separator`: the decimal separator the handlers start with;
  // `bannerJpeg`: the banner's file, which must outlive the window.
  TForm1(HINSTANCE instance, HWND owner, HandlerRunner runHandler, char separator,
         std::span<const std::uint8_t> bannerJpeg);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  HWND ControlOf(Component component) const { return controls_.Of(component); }

  // The separator the handlers convert with, from the application object.
  void SetDecimalSeparator(char separator) { handlers_.SetDecimalSeparator(separator); }
  char DecimalSeparator() const { return handlers_.DecimalSeparator(); }

  // Tab, the arrows and Enter on a push button, taken before the message is
  // translated; returns whether the message was used up. A handler's error
  // leaves it: the loop that calls it reports it.
  bool HandleDialogKey(const MSG& message) { return dialogKeys_ && dialogKeys_->Handle(message); }

  // FormView.
  std::string Text(Component edit) const override;
  void SetText(Component edit, std::string_view text) override;
  void SetCaption(Component label, std::string_view caption) override;
  void Close() override;
  void OpenLink(std::string_view address) override;

 private:
  friend LRESULT CALLBACK OwnedWindowProc<TForm1>(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK GoButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR form);

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Forget() { window_ = nullptr; }
  void CreateComponents(std::span<const std::uint8_t> bannerJpeg);
  void StackComponents();
  void MeasureContent();
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void ClickOption(Component option);
  void Run(ClickHandler handler);
  void RestoreFocus();
  HWND ParentOf(const ComponentDefinition& definition) const;

  HINSTANCE instance_;
  HandlerRunner runHandler_;
  Form1Handlers handlers_;
  WindowFonts fonts_;
  HWND window_ = nullptr;
  Controls controls_;
  OptionGroups options_{kWin32Keys.optionTabStops};
  std::vector<std::unique_ptr<TPanel>> panels_;
  std::unique_ptr<TImage> image_;
  MenuBar menuBar_;
  std::optional<Scrolling> scrolling_;
  std::optional<DialogKeys> dialogKeys_;
  HWND lastFocus_ = nullptr;
};

}  // namespace stelvaro
