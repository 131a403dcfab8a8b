#pragma once
// The calculator's main window in native Win32: the components of the
// window's definition as real controls (EDIT, BUTTON, STATIC) and panels of
// our own class, built in a loop, every event forwarded to the window's
// handlers.

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "form/form1_handlers.h"
#include "form/form_layout.h"
#include "form/form_view.h"
#include "win32/gdi_handle.h"

namespace stelvaro {

class BannerBitmap;

// Every control carries its component's index plus this as its identifier, and
// every menu entry its entry's index plus kMenuIdBase, so that a program
// outside can name what it finds.
inline constexpr int kControlIdBase = 100;
inline constexpr int kMenuIdBase = 1000;

// The window's face: the TrueType successor of the design's bitmap "MS Sans
// Serif", which every Windows has, with Cyrillic whatever the system's code
// page, and which scales smoothly to the screen's text size.
inline constexpr wchar_t kWindowFontFace[] = L"Microsoft Sans Serif";

// Runs a handler; anything it raises goes to the application's error reporter.
using HandlerRunner = std::function<void(const std::function<void()>&)>;

class TForm1 final : public FormView {
 public:
  // Registers the window classes once per process.
  static void RegisterClasses(HINSTANCE instance);

  TForm1(HINSTANCE instance, HWND owner, HandlerRunner runHandler);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  HWND Handle() const { return window_; }
  HWND ControlOf(Component component) const { return controls_[IndexOf(component)]; }

  // The separator the handlers convert with, from the application object.
  void SetDecimalSeparator(char separator) { separator_ = separator; }

  // Tab, the arrows and Enter on a push button, taken before the message is
  // translated; returns whether the message was used up. A handler's error
  // leaves it: the loop that calls it reports it.
  bool HandleDialogKey(const MSG& message);

  // FormView.
  std::string Text(Component edit) const override;
  void SetText(Component edit, std::string_view text) override;
  void SetCaption(Component label, std::string_view caption) override;
  void Close() override;
  void OpenLink(std::string_view address) override;
  char DecimalSeparator() const override { return separator_; }

 private:
  template <LRESULT (TForm1::*Answer)(HWND, UINT, WPARAM, LPARAM)>
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK GoButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR form);

  LRESULT OnFormMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnPanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnImageMessage(HWND image, UINT message, WPARAM wParam, LPARAM lParam);

  void MeasureScreen();
  void CreateComponents();
  void StackComponents();
  void CreateMenuBar();
  void AssignDropDownLetters(HMENU dropDown);
  void OnCommand(WPARAM wParam, LPARAM lParam);
  void ClickOption(Component option);
  void Run(ClickHandler handler);
  void FocusControl(HWND control, bool fromKeyboard);
  void RestoreFocus();
  void SizeLabel(Component label);
  void DrawLabel(const DRAWITEMSTRUCT& item);
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void OnScroll(int bar, WPARAM wParam);
  void PaintPanel(HWND panel, HDC dc);
  void PaintImage(HDC dc);

  RECT DesignedPlace(const ComponentDefinition& definition) const;
  HWND ParentOf(const ComponentDefinition& definition) const;
  HBRUSH BrushOf(HWND parent) const;
  std::vector<HWND> TabOrder() const;
  const ComponentDefinition* DefinitionOf(HWND control) const;

  HINSTANCE instance_;
  HandlerRunner runHandler_;
  Form1Handlers handlers_{*this};
  HWND window_ = nullptr;
  HMENU menuBar_ = nullptr;
  std::array<HWND, kComponentCount> controls_{};
  std::array<HMENU, kMenuEntryCount> dropDowns_{};
  std::array<bool, kMenuEntryCount> lettersAssigned_{};
  int pixelsPerInch_ = kDesignPixelsPerInch;
  int textHeight_ = kDesignTextHeight;
  int editHeight_ = kDesignTextHeight + 8;
  int displayBitsPerPixel_ = 24;
  GdiHandle<HFONT> font_, boldFont_;
  GdiHandle<HBRUSH> infoBrush_, silverBrush_;
  std::unique_ptr<BannerBitmap> banner_;  // decoded at its first paint
  bool bannerPressed_ = false;
  int scrollX_ = 0, scrollY_ = 0;
  SIZE contentExtent_{};
  bool updatingScrollBars_ = false;
  HWND lastFocus_ = nullptr;
  char separator_ = '.';
};

}  // namespace stelvaro
