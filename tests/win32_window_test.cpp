// The native window in its own process (under Wine, on the display the
// end-to-end script gives it): what the outside cannot read through the
// Win32 API, and the application's title rule.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "calc/decimal_separator.h"
#include "form/form_layout.h"
#include "win32/application_title.h"
#include "win32/box_display_text.h"
#include "win32/t_application.h"
#include "win32/t_form1.h"
#include "win32/wide_text.h"

namespace stelvaro {
namespace {

// Checks the title and box-text rules as plain functions from string to string, then drives a real
// main window through its controls. For the window tests the fixture builds a fresh application
// and form and diverts error boxes into a list. The tests run no message loop: they send messages
// straight to the windows, which are handled before the call returns, so each effect can be read
// on the next line from captions, styles, menus or the recorded boxes. The last test looks into
// the thread's message queue for the quit request.
TEST(ApplicationTitle, FileNameCutAtTheFirstFullStopWithTheRestInLowerCase) {
  // The stop in the folder `x.y` does not count, while `my.tool.exe` is cut at its first stop, not
  // its last. The first letter keeps its case, so `my` is not raised to `My`, and the Cyrillic
  // name shows that lowering goes beyond ASCII.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"C:\\Programs\\CALC.EXE", L"Calc"},
      {L"C:\\x.y\\my.tool.exe", L"my"},
      {L"D:\\MyTool.EXE", L"Mytool"},
      {L"C:\\Programs\\Stelvaro", L"Stelvaro"},
      {L"C:\\Programs\\ПРОГРАММА.exe", L"Программа"},
      {L"\\\\server\\share\\Stelvaro.exe", L"Stelvaro"},
  };
  for (const auto& [path, title] : cases) {
    SCOPED_TRACE(Narrow(path));
    EXPECT_EQ(ApplicationTitle(path), title);
  }
  // A title is capped at 255 characters: 300 letters without a folder or full stop lose 45.
  EXPECT_EQ(ApplicationTitle(std::wstring(300, L'A')).size(), 255u);
}

// What the system's box is given to show: long words broken, a long text cut
// in the middle, never inside a character.
TEST(BoxDisplayText, ShortensOnlyWhatTheBoxCannotShow) {
  const std::wstring message = L"'17' is not a valid floating point value.";
  EXPECT_EQ(BoxDisplayText(message), message);

  // A break goes in after each run of 64 letters. Each break shifts the next by one, giving 64, 64
  // + 65 = 129 and 129 + 65 = 194. The last 8 letters follow, so 200 letters and 3 breaks make
  // 203.
  const std::wstring word(200, L'a');
  const std::wstring broken = BoxDisplayText(word);
  EXPECT_EQ(broken.size(), 203u);
  for (const std::size_t at : {64u, 129u, 194u}) EXPECT_EQ(broken[at], L'\n') << at;

  // Of 1400 characters the first 500 and the last 500 stay, with the ellipsis between them: 1001
  // in all. The ellipsis counts as part of its line, so there are 15 full lines of 64, each
  // followed by a break, and 41 characters left over.
  const std::wstring huge = std::wstring(700, L'a') + std::wstring(700, L'b');
  const std::wstring shown = BoxDisplayText(huge);
  const std::size_t ellipsis = shown.find(L'\u2026');
  ASSERT_NE(ellipsis, std::wstring::npos);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), L'\n'), 1001 / 64) << "lines of 64 through the ellipsis";
  std::wstring kept = shown;
  // With the line breaks taken out, the cut can be compared on its own.
  std::erase(kept, L'\n');
  EXPECT_EQ(kept, std::wstring(500, L'a') + L'\u2026' + std::wstring(500, L'b'));
}

TEST(BoxDisplayText, CutsBetweenWholeCharacters) {
  // A surrogate pair, and a letter with its accent, across the cut after 500.
  const std::wstring pair = std::wstring(499, L'a') + L"\U0001F600" + std::wstring(999, L'b');
  // `wchar_t` is 16 bits wide here, so the pair takes indexes 499 and 500, and a cut after 500
  // units would keep half of it. The cut moves back instead: 499 letters and the ellipsis fill the
  // first 500 places.
  std::wstring shown = BoxDisplayText(pair);
  std::erase(shown, L'\n');
  EXPECT_EQ(shown.substr(0, 500), std::wstring(499, L'a') + L'\u2026');

  const std::wstring accent = std::wstring(499, L'a') + L"e\u0301" + std::wstring(999, L'b');
  // The `e` at index 499 would fit, but its combining accent at 500 would not, so both go.
  shown = BoxDisplayText(accent);
  std::erase(shown, L'\n');
  EXPECT_EQ(shown.substr(0, 500), std::wstring(499, L'a') + L'\u2026');
}

// Gives each test its own application and form. `form_` is only borrowed from the application, so
// it must not be used once `application_` is replaced or gone.
class Win32Window : public ::testing::Test {
 protected:
  void SetUp() override {
    application_ = std::make_unique<TApplication>(GetModuleHandleW(nullptr));
    // Set before the form exists, so that no handler error can open the system's modal box, which
    // would wait for a click and stall the test.
    application_->SetBoxPresenter([this](HWND, const std::wstring& text, const std::wstring& caption) {
      // Stored as caption, then text, the reverse of the order in which the presenter receives
      // them.
      boxes_.emplace_back(Narrow(caption), Narrow(text));
    });
    application_->CreateForm();
    form_ = application_->MainForm();
  }

  HWND Control(Component component) const { return form_->ControlOf(component); }
  // Within one process this call asks the control itself, so an edit field gives its current
  // content. Text beyond 511 characters is cut.
  std::string TextOf(Component component) const {
    wchar_t text[512] = {};
    GetWindowTextW(Control(component), text, 512);
    return Narrow(text);
  }
  // Replaces the whole content at once; no key messages are involved.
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

TEST_F(Win32Window, MenuBarHasItsLettersAtOnceAndADropDownWhenItFirstOpens) {
  HMENU bar = GetMenu(form_->Handle());
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), L"&Menu");
  EXPECT_EQ(MenuText(bar, 1), L"&Service");
  EXPECT_EQ(MenuText(bar, 2), L"&Update");
  MENUITEMINFOW update{};
  update.cbSize = sizeof update;
  update.fMask = MIIM_STATE | MIIM_FTYPE | MIIM_SUBMENU;
  // TRUE means that 2 is a position on the bar, not a command identifier.
  ASSERT_TRUE(GetMenuItemInfoW(bar, 2, TRUE, &update));
  EXPECT_TRUE(update.fState & MFS_CHECKED) << "stored checked";
  EXPECT_EQ(update.hSubMenu, nullptr) << "a command on the bar itself";
  // Right-to-left flags only where the system's support for it is on.
  const bool rightToLeft = GetSystemMetrics(SM_MIDEASTENABLED) != 0;
  EXPECT_EQ((update.fType & (MFT_RIGHTORDER | MFT_RIGHTJUSTIFY)) != 0, rightToLeft);

  HMENU dropDown = GetSubMenu(bar, 0);
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(MenuText(dropDown, 0), L"Clear");
  // The system sends this message just before a drop-down opens. Sending it by hand runs the same
  // handling without showing a menu, and the entry that read `Clear` above gains its letter.
  SendMessageW(form_->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), 0);
  EXPECT_EQ(MenuText(dropDown, 0), L"&Clear");
  EXPECT_EQ(MenuText(dropDown, 1), L"&Go !");
  EXPECT_EQ(MenuText(dropDown, 2), L"&Exit");
}

TEST_F(Win32Window, PromptsAreBoldAndResultLinesRegular) {
  auto weightOf = [this](Component component) {
    LOGFONTW font{};
    // A control without a font of its own would answer with null, leaving the weight at 0, which
    // matches neither expected value.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control(component), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font.lfWeight;
  };
  EXPECT_EQ(weightOf(Component::Label1), FW_BOLD);
  EXPECT_EQ(weightOf(Component::Label7), FW_BOLD);
  EXPECT_EQ(weightOf(Component::Label4), FW_NORMAL);
}

TEST_F(Win32Window, OptionsFollowTheGroupRules) {
  // Factors are written with the separator in use, so that Go reads them back.
  const char separator = form_->DecimalSeparator();
  Click(Component::RadioButton1);
  EXPECT_EQ(TextOf(Component::Edit3), std::string("0") + separator + "8");
  EXPECT_TRUE(GetWindowLongPtrW(Control(Component::RadioButton1), GWL_STYLE) & WS_TABSTOP);
  // Clicking the checked option again runs nothing: a hand-typed factor stays.
  Type(Component::Edit3, L"9");
  Click(Component::RadioButton1);
  EXPECT_EQ(TextOf(Component::Edit3), "9");
  // Choosing another option in the group replaces the typed 9, and both the check and the tab stop
  // leave the first option.
  Click(Component::RadioButton3);
  EXPECT_EQ(TextOf(Component::Edit3), std::string("1") + separator + "7");
  EXPECT_EQ(SendMessageW(Control(Component::RadioButton1), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_FALSE(GetWindowLongPtrW(Control(Component::RadioButton1), GWL_STYLE) & WS_TABSTOP);
  // Other groups are untouched.
  EXPECT_EQ(TextOf(Component::Edit4), "");
  EXPECT_EQ(SendMessageW(Control(Component::RadioButton4), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Win32Window, ShiftEnterOnGoComputesTheBodyLinesOnly) {
  Type(Component::Edit2, L"17");
  Type(Component::Edit1, L"80");
  Click(Component::RadioButton2);
  Click(Component::RadioButton5);
  Click(Component::RadioButton8);
  // Shift+Enter arrives at the focused button as a carriage return.
  SendMessageW(Control(Component::Button1), WM_CHAR, L'\r', 0);
  EXPECT_EQ(TextOf(Component::label3), "При запястьи 17 см.");
  EXPECT_EQ(TextOf(Component::Label6), "");
  // An ordinary click on the same button with the same input also fills `Label6`, which the
  // carriage return left empty.
  Click(Component::Button1);
  EXPECT_NE(TextOf(Component::Label6), "");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Win32Window, AnErrorInAHandlerShowsTheBoxUnderTheTitleAndTheWindowGoesOn) {
  Click(Component::Button1);  // every field empty
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].first, Narrow(application_->Title()));
  // The apostrophes enclose the rejected text, here an empty field.
  EXPECT_EQ(boxes_[0].second, "'' is not a valid floating point value.");
  EXPECT_EQ(TextOf(Component::label3), "") << "no line written";
  Type(Component::Edit2, L"17");
  Click(Component::Button1);  // the body lines, then the empty weight
  EXPECT_EQ(TextOf(Component::label3), "При запястьи 17 см.");
  // The list keeps the first box, so a second error makes two. The line written before that error
  // stays in place.
  ASSERT_EQ(boxes_.size(), 2u);
}

TEST_F(Win32Window, ResultLabelsSizeThemselvesAndShrinkBack) {
  RECT empty{}, filled{}, cleared{};
  GetWindowRect(Control(Component::label3), &empty);
  Type(Component::Edit2, L"17");
  // The weight is still empty, so this run ends in a recorded error, but `label3` is written
  // before that, which is enough to measure it.
  Click(Component::Button1);
  GetWindowRect(Control(Component::label3), &filled);
  Click(Component::Button2);
  GetWindowRect(Control(Component::label3), &cleared);
  EXPECT_GT(filled.right - filled.left, empty.right - empty.left);
  // Wide enough for the whole caption as the label draws it.
  Type(Component::Edit1, L"80");
  Click(Component::RadioButton2);
  Click(Component::RadioButton5);
  Click(Component::RadioButton8);
  Click(Component::Button1);
  for (const Component line : {Component::label3, Component::Label4, Component::Label19, Component::Label10}) {
    HWND label = Control(line);
    HDC dc = GetDC(label);
    // A fresh device context holds the system font, so the label's own font must be selected for
    // the measured width to mean anything. The previous one goes back before the release.
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    wchar_t caption[256] = {};
    const int length = GetWindowTextW(label, caption, 256);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption, length, &extent);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    RECT place{};
    GetWindowRect(label, &place);
    EXPECT_GE(place.right - place.left, extent.cx) << ComponentName(line);
  }
  // `cleared` was measured before the second run, so the captions written since do not affect it.
  EXPECT_EQ(cleared.right - cleared.left, empty.right - empty.left);
  EXPECT_EQ(cleared.bottom - cleared.top, empty.bottom - empty.top);
}

TEST_F(Win32Window, ScrollBarsShowOnlyWhenTheContentDoesNotFit) {
  auto bars = [this] {
    const LONG_PTR style = GetWindowLongPtrW(form_->Handle(), GWL_STYLE);
    return std::pair<bool, bool>((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
  };
  // `SWP_NOMOVE` makes the two zeros meaningless; only the outer size changes. The form adjusts
  // its bars during the call, so the styles can be read straight after it.
  SetWindowPos(form_->Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(bars(), std::pair(true, true));
  SetWindowPos(form_->Handle(), nullptr, 0, 0, 1000, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(bars(), std::pair(false, false));
}

TEST_F(Win32Window, ASettingsChangeReadsTheSeparatorAgain) {
  // A marker that differs from the usual separators, so the check fails if the message is ignored.
  form_->SetDecimalSeparator('#');
  SendMessageW(application_->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  // Compared with a fresh reading, not a fixed character, so the test holds under any regional
  // setting.
  EXPECT_EQ(form_->DecimalSeparator(), ReadDecimalSeparator());
}

// Closing the window, by its close box (or Alt+F4) or by Exit on the menu,
// asks the loop to end: the quit request is queued, the window still there.
TEST_F(Win32Window, CloseBoxAndExitEntryEndTheLoop) {
  // Both requests go to the same form, so the second round depends on the first leaving the window
  // alive. For the menu entry, `wParam` carries the command identifier with a zero high word, the
  // form of a menu choice.
  for (const auto& [what, message, wParam] :
       {std::tuple{"close box", UINT{WM_CLOSE}, WPARAM{0}},
        std::tuple{"Menu, Exit", UINT{WM_COMMAND}, WPARAM(kMenuIdBase + IndexOf(MenuEntry::N4))}}) {
    SCOPED_TRACE(what);
    SendMessageW(form_->Handle(), message, wParam, 0);
    MSG quit{};
    // Removing the request keeps it from satisfying the next round or reaching a later test on
    // this thread.
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 0u) << "exit code";
    EXPECT_TRUE(IsWindow(form_->Handle()));
  }
}

}  // namespace
}  // namespace stelvaro
