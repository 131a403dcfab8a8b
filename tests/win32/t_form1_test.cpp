// The main window in its own process (under Wine, on an Xvfb that
// run_on_display.py starts for it): what the outside cannot read through the
// Win32 API.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "form/box_text.h"
#include "platform/decimal_separator.h"
#include "tests/win32/window_fixture.h"
#include "win32/control_ids.h"

namespace stelvaro {
namespace {

// Reads the text of each message box this thread shows and answers it with
// OK as it comes up, as a user would after reading it.
class BoxReader {
 public:
  BoxReader() : hook_(SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId())) { current_ = this; }
  ~BoxReader() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  BoxReader(const BoxReader&) = delete;
  BoxReader& operator=(const BoxReader&) = delete;

  std::vector<std::wstring> texts;
  // The width of each box's text, and of a full line of "x" in its font.
  std::vector<int> textWidths, lineWidths;
  // For each text, where each of its characters stands once laid out in the
  // box's font (GCP_REORDER: the order the eye reads them, left to right).
  std::vector<std::vector<UINT>> visualOrders;

 private:
  static int LineWidth(HWND text) {
    HDC dc = GetDC(text);
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    const std::wstring line(kBoxWordLimit, L'x');
    SIZE extent{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(text, dc);
    return extent.cx;
  }

  static std::vector<UINT> VisualOrder(HWND control, const std::wstring& text) {
    std::vector<UINT> order(text.size());
    HDC dc = GetDC(control);
    const HGDIOBJ font = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    GCP_RESULTSW results{};
    results.lStructSize = sizeof results;
    results.lpOrder = order.data();
    results.nGlyphs = static_cast<UINT>(text.size());
    if (GetCharacterPlacementW(dc, text.c_str(), static_cast<int>(text.size()), 0, &results, GCP_REORDER) == 0)
      order.clear();
    SelectObject(dc, font);
    ReleaseDC(control, dc);
    return order;
  }

  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam) {
    auto* box = reinterpret_cast<HWND>(wParam);
    wchar_t windowClass[16] = {};
    if (code == HCBT_ACTIVATE && current_ != nullptr && GetClassNameW(box, windowClass, 16) > 0 &&
        std::wstring_view(windowClass) == L"#32770") {
      const HWND text = GetDlgItem(box, 0xFFFF);  // the box's text
      current_->texts.push_back(WindowText(text));
      current_->visualOrders.push_back(VisualOrder(text, current_->texts.back()));
      RECT place{};
      GetWindowRect(text, &place);
      current_->textWidths.push_back(place.right - place.left);
      current_->lineWidths.push_back(LineWidth(text));
      PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline BoxReader* current_ = nullptr;
  HHOOK hook_;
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
  ASSERT_TRUE(GetMenuItemInfoW(bar, 2, TRUE, &update));
  EXPECT_TRUE(update.fState & MFS_CHECKED) << "stored checked";
  EXPECT_EQ(update.hSubMenu, nullptr) << "a command on the bar itself";
  // Right-to-left flags only where the system's support for it is on.
  const bool rightToLeft = GetSystemMetrics(SM_MIDEASTENABLED) != 0;
  EXPECT_EQ((update.fType & (MFT_RIGHTORDER | MFT_RIGHTJUSTIFY)) != 0, rightToLeft);

  HMENU dropDown = GetSubMenu(bar, 0);
  ASSERT_NE(dropDown, nullptr);
  EXPECT_EQ(MenuText(dropDown, 0), L"Clear");
  SendMessageW(form_->Handle(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(dropDown), 0);
  EXPECT_EQ(MenuText(dropDown, 0), L"&Clear");
  EXPECT_EQ(MenuText(dropDown, 1), L"&Go !");
  EXPECT_EQ(MenuText(dropDown, 2), L"&Exit");
}

// The designed place where the frame fits the screen's free area; on a
// smaller one, moved the least that brings all of it there.
TEST_F(Win32Window, TheFrameOpensAtItsPlaceOrMovedOntoTheFreeArea) {
  const auto frameOf = [this] {
    RECT frame{};
    GetWindowRect(form_->Handle(), &frame);
    return std::tuple{frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
  };
  EXPECT_EQ(frameOf(), std::tuple(375, 30, 615, 373));
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  RECT narrow{0, 0, 800, 600};
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &narrow, 0));
  MakeWindow(true);
  const auto onNarrow = frameOf();
  narrow = {100, 60, 700, 400};  // too small for the frame: cut to it
  SystemParametersInfoW(SPI_SETWORKAREA, 0, &narrow, 0);
  MakeWindow(true);
  const auto onSmall = frameOf();
  SystemParametersInfoW(SPI_SETWORKAREA, 0, &work, 0);
  EXPECT_EQ(onNarrow, std::tuple(800 - 615, 30, 615, 373));
  EXPECT_EQ(onSmall, std::tuple(100, 60, 600, 340));
}

TEST_F(Win32Window, PromptsAreBoldAndResultLinesRegular) {
  auto weightOf = [this](Component component) {
    LOGFONTW font{};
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
  Click(Component::Button1);
  EXPECT_NE(TextOf(Component::Label6), "");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(Win32Window, AnErrorInAHandlerShowsTheBoxUnderTheTitleAndTheWindowGoesOn) {
  Click(Component::Button1);  // every field empty
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].first, Narrow(application_->Title()));
  EXPECT_EQ(boxes_[0].second, "'\u2068\u2069' is not a valid floating point value.");
  EXPECT_EQ(TextOf(Component::label3), "") << "no line written";
  Type(Component::Edit2, L"17");
  Click(Component::Button1);  // the body lines, then the empty weight
  EXPECT_EQ(TextOf(Component::label3), "При запястьи 17 см.");
  ASSERT_EQ(boxes_.size(), 2u);
}

// A pasted mebibyte stays whole in the field; Go then brings up the system's
// box at once, with the message's start and end, as the box's rule shapes it.
TEST_F(Win32Window, AMebibytePastedStaysWholeAndGoShowsItShortenedInTheBox) {
  MakeWindow(false);
  const std::wstring pasted(std::size_t{1} << 20, L'x');
  const std::size_t bytes = (pasted.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  ASSERT_NE(memory, nullptr);
  std::copy_n(pasted.c_str(), pasted.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  ASSERT_TRUE(OpenClipboard(form_->Handle()));
  EmptyClipboard();
  ASSERT_NE(SetClipboardData(CF_UNICODETEXT, memory), nullptr);
  CloseClipboard();

  Type(Component::Edit2, L"17");
  Type(Component::Edit1, L"x");
  SendMessageW(Control(Component::Edit1), EM_SETSEL, 0, -1);
  SendMessageW(Control(Component::Edit1), WM_PASTE, 0, 0);
  const std::wstring field = WindowText(Control(Component::Edit1));
  ASSERT_EQ(field.size(), pasted.size()) << "the paste was cut";
  EXPECT_EQ(field, pasted);

  // The weight is no number: the message quotes all of it.
  BoxReader reader;
  Click(Component::Button1);
  ASSERT_EQ(reader.texts.size(), 1u);
  std::wstring shown = reader.texts[0];
  EXPECT_LT(shown.size(), 1100u) << "the box is given only what it can show";
  std::erase(shown, L'\n');
  const std::wstring message = L"'\u2068" + pasted + L"\u2069' is not a valid floating point value.";
  EXPECT_EQ(shown, message.substr(0, 500) + L"\u2026" + message.substr(message.size() - 500));
  // No line longer than a full one, the one with "…" included.
  EXPECT_LE(reader.textWidths[0], reader.lineWidths[0] + 2);
  EXPECT_TRUE(IsWindowEnabled(form_->Handle())) << "the window goes on once the box is closed";
}

// A right-to-left override typed into a field reorders the field's text in
// the box, never the sentence around it.
TEST_F(Win32Window, AnOverrideInAFieldReordersOnlyItsOwnTextInTheBox) {
  MakeWindow(false);
  Type(Component::Edit2, L"\u202E17");
  BoxReader reader;
  Click(Component::Button1);
  ASSERT_EQ(reader.texts.size(), 1u);
  const std::wstring& shown = reader.texts[0];
  EXPECT_EQ(shown, L"'\u2068\u202E17\u2069' is not a valid floating point value.");
  const std::vector<UINT>& order = reader.visualOrders[0];
  ASSERT_EQ(order.size(), shown.size());
  EXPECT_LT(order[shown.find(L"' is")], order[shown.find(L"is not")]);
  EXPECT_LT(order[shown.find(L"is not")], order[shown.find(L"value")]);
}

TEST_F(Win32Window, ResultLabelsSizeThemselvesAndShrinkBack) {
  RECT empty{}, filled{}, cleared{};
  GetWindowRect(Control(Component::label3), &empty);
  Type(Component::Edit2, L"17");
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
    HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    const std::wstring caption = WindowText(label);
    SIZE extent{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);
    RECT place{};
    GetWindowRect(label, &place);
    EXPECT_GE(place.right - place.left, extent.cx) << ComponentName(line);
  }
  EXPECT_EQ(cleared.right - cleared.left, empty.right - empty.left);
  EXPECT_EQ(cleared.bottom - cleared.top, empty.bottom - empty.top);
}

TEST_F(Win32Window, ASettingsChangeReadsTheSeparatorAgain) {
  form_->SetDecimalSeparator('#');
  SendMessageW(application_->Handle(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
  EXPECT_EQ(form_->DecimalSeparator(), ReadDecimalSeparator());
}

// Closing the window, by its close box (or Alt+F4) or by Exit on the menu,
// asks the loop to end: the quit request is queued, the window still there.
TEST_F(Win32Window, CloseBoxAndExitEntryEndTheLoop) {
  for (const auto& [what, message, wParam] :
       {std::tuple{"close box", UINT{WM_CLOSE}, WPARAM{0}},
        std::tuple{"Menu, Exit", UINT{WM_COMMAND}, WPARAM(MenuIdOf(MenuEntry::N4))}}) {
    SCOPED_TRACE(what);
    SendMessageW(form_->Handle(), message, wParam, 0);
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(quit.wParam, 0u) << "exit code";
    EXPECT_TRUE(IsWindow(form_->Handle()));
  }
}

}  // namespace
}  // namespace stelvaro
