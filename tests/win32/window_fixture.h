#pragma once
// The main window made by the application object, as the program makes it,
// hidden; and the few ways a test reaches its controls.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "win32/t_application.h"
#include "win32/t_form1.h"
#include "win32/wide_text.h"
#include "win32/window_text.h"

namespace stelvaro {

class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override { MakeWindow(true); }

  // With `recordBoxes`, the error box's presenter records what it is given
  // in place of the system's box.
  void MakeWindow(bool recordBoxes) {
    form_ = nullptr;
    application_ = std::make_unique<TApplication>(GetModuleHandleW(nullptr));
    if (recordBoxes) {
      application_->SetBoxPresenter([this](HWND, const std::wstring& text, const std::wstring& caption) {
        boxes_.emplace_back(Narrow(caption), Narrow(text));
      });
    }
    application_->CreateForm();
    form_ = application_->MainForm();
  }

  HWND Control(Component component) const { return form_->ControlOf(component); }
  std::string TextOf(Component component) const { return Narrow(WindowText(Control(component))); }
  void Type(Component edit, const wchar_t* text) { SetWindowTextW(Control(edit), text); }
  void Click(Component component) { SendMessageW(Control(component), BM_CLICK, 0, 0); }
  static std::wstring MenuText(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
    return text;
  }

  std::unique_ptr<TApplication> application_;
  TForm1* form_ = nullptr;
  std::vector<std::pair<std::string, std::string>> boxes_;
};

}  // namespace stelvaro
