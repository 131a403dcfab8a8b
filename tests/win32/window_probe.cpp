// Reads the running Stelvaro window from outside, through the Win32 API only,
// as an end-to-end test sees it:
//   window_probe wait SECONDS   waits until the main window is visible
//   window_probe check          compares every control with the window's
//                               definition (class, parent, place, size,
//                               caption, state); prints what differs
//   window_probe controls       one line per control: name, class, screen
//                               centre x and y, width, height, screen left
//                               and top, checked, focused, text
//   window_probe colours        the system colours the panels are drawn in
//   window_probe form           the title, the outer rectangle, the focused
//                               control and the application window's title
//   window_probe box            the caption and text of the program's
//                               message box, if one shows
// Texts are printed in UTF-8, fields separated by tabs. Exit status 0 when
// what was asked for was found and matched, 1 otherwise.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "form/form_layout.h"
#include "form/scaling.h"
#include "win32/control_ids.h"
#include "win32/wide_text.h"
#include "win32/window_font.h"

namespace {

using stelvaro::ComponentDefinition;
using stelvaro::ComponentKind;

HWND MainWindow() {
  HWND window = FindWindowW(L"TForm1", nullptr);
  return window != nullptr && IsWindowVisible(window) ? window : nullptr;
}

// Asked of the window itself: GetWindowText would give another process's
// edit field's stored caption, not what the field holds.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return "<no answer>";
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                      &copied);
  text.resize(static_cast<std::size_t>(copied));
  return stelvaro::Narrow(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return stelvaro::Narrow(name);
}

HWND ControlOf(HWND form, const ComponentDefinition& definition) {
  HWND parent = definition.parent ? ControlOf(form, stelvaro::Definition(*definition.parent)) : form;
  return parent != nullptr ? GetDlgItem(parent, stelvaro::ControlIdOf(definition.id)) : nullptr;
}

// A control's rectangle in its parent's client coordinates.
RECT PlaceOf(HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

HWND FocusedIn(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) ? info.hwndFocus : nullptr;
}

std::string_view ExpectedClass(ComponentKind kind) {
  switch (kind) {
    case ComponentKind::Label: return "Static";
    case ComponentKind::Image: return "TImage";
    case ComponentKind::Button:
    case ComponentKind::RadioButton: return "Button";
    case ComponentKind::Edit: return "Edit";
    case ComponentKind::Panel: return "TPanel";
  }
  return "";
}

// The screen's text size as the window measures it: the height of "0" in the
// window font at this screen's pixels per inch, and that font's cell height.
struct TextSize {
  int zeroHeight;
  int cellHeight;
  std::string face;  // what the system gave for the face asked for
};

TextSize MeasureTextSize() {
  HDC screen = GetDC(nullptr);
  const stelvaro::GdiHandle<HFONT> font =
      stelvaro::NewWindowFont(stelvaro::WindowFontPixelHeight(GetDeviceCaps(screen, LOGPIXELSY)), false);
  HGDIOBJ previous = SelectObject(screen, font.Get());
  SIZE zero{};
  GetTextExtentPoint32W(screen, L"0", 1, &zero);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(screen, LF_FACESIZE, face);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return {static_cast<int>(zero.cy), static_cast<int>(metrics.tmHeight), stelvaro::Narrow(face)};
}

// Where a control should stand for the measured text size (the window's
// scaling rule).
RECT ExpectedPlace(const ComponentDefinition& definition, TextSize text) {
  const stelvaro::Rect place = stelvaro::PlaceOf(definition, text.zeroHeight, text.cellHeight);
  return {place.left, place.top, place.right, place.bottom};
}

int Check(HWND form) {
  int faults = 0;
  const TextSize text = MeasureTextSize();
  std::printf("the window font is %s; the text \"0\" is %d pixels high in it: %s\n", text.face.c_str(), text.zeroHeight,
              text.zeroHeight == stelvaro::kDesignTextHeight ? "nothing scaled" : "places scaled");
  auto fault = [&](const ComponentDefinition& definition, const std::string& what) {
    std::printf("%.*s: %s\n", static_cast<int>(definition.name.size()), definition.name.data(), what.c_str());
    ++faults;
  };
  for (const ComponentDefinition& definition : stelvaro::FormComponents()) {
    HWND control = ControlOf(form, definition);
    if (control == nullptr) {
      fault(definition, "no such control");
      continue;
    }
    if (ClassOf(control) != ExpectedClass(definition.kind))
      fault(definition, "class " + ClassOf(control) + ", not " + std::string(ExpectedClass(definition.kind)));
    // Places are relative to the client area, inside the window's one-pixel band.
    const int band = definition.parent ? 0 : stelvaro::kFormBorderWidth;
    const RECT place = PlaceOf(control);
    const RECT expected = ExpectedPlace(definition, text);
    const int width = place.right - place.left, height = place.bottom - place.top;
    // Labels size themselves to their caption in their font.
    const bool sized = definition.kind != ComponentKind::Label;
    if (place.left - band != expected.left || place.top - band != expected.top ||
        (sized && (width != expected.right - expected.left || height != expected.bottom - expected.top))) {
      char found[128];
      std::snprintf(found, sizeof found, "at %ld,%ld size %dx%d, expected %ld,%ld size %ldx%ld", place.left - band,
                    place.top - band, width, height, expected.left, expected.top, expected.right - expected.left,
                    expected.bottom - expected.top);
      fault(definition, found);
    }
    const std::string expectedText(definition.kind == ComponentKind::Image ? definition.accessibleName
                                                                           : definition.caption);
    if (TextOf(control) != expectedText)
      fault(definition, "text '" + TextOf(control) + "', not '" + expectedText + "'");
    const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
    if ((style & WS_VISIBLE) == 0 || !IsWindowEnabled(control)) fault(definition, "hidden or disabled");
    // Push buttons and edit fields are tab stops; an option only once chosen.
    const bool tabStop = definition.kind == ComponentKind::Button || definition.kind == ComponentKind::Edit;
    if (((style & WS_TABSTOP) != 0) != tabStop) fault(definition, tabStop ? "not a tab stop" : "a tab stop");
    if (definition.kind == ComponentKind::Button && (style & BS_TYPEMASK) != BS_PUSHBUTTON)
      fault(definition, "not a push button");
    if (definition.kind == ComponentKind::RadioButton) {
      if ((style & BS_TYPEMASK) != BS_RADIOBUTTON) fault(definition, "not an option button");
      if (SendMessageW(control, BM_GETCHECK, 0, 0) != BST_UNCHECKED) fault(definition, "checked at start");
    }
    if (definition.kind == ComponentKind::Edit && (GetWindowLongPtrW(control, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) == 0)
      fault(definition, "no sunken edge");
  }
  std::printf("%d difference(s) from the window's definition\n", faults);
  return faults == 0 ? 0 : 1;
}

void Controls(HWND form) {
  HWND focused = FocusedIn(form);
  for (const ComponentDefinition& definition : stelvaro::FormComponents()) {
    HWND control = ControlOf(form, definition);
    if (control == nullptr) continue;
    RECT screen{};
    GetWindowRect(control, &screen);
    std::printf(
        "%.*s\t%s\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%d\t%d\t%s\n", static_cast<int>(definition.name.size()),
        definition.name.data(), ClassOf(control).c_str(), (screen.left + screen.right) / 2,
        (screen.top + screen.bottom) / 2, screen.right - screen.left, screen.bottom - screen.top, screen.left,
        screen.top,
        SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED && definition.kind == ComponentKind::RadioButton,
        control == focused, TextOf(control).c_str());
  }
}

void Form(HWND form) {
  RECT outer{};
  GetWindowRect(form, &outer);
  HWND focused = FocusedIn(form);
  std::string focusedName = "-";
  for (const ComponentDefinition& definition : stelvaro::FormComponents())
    if (ControlOf(form, definition) == focused && focused != nullptr) focusedName = definition.name;
  HWND owner = GetWindow(form, GW_OWNER);
  std::printf("%s\t%ld\t%ld\t%ld\t%ld\t%s\t%s\t%s\n", TextOf(form).c_str(), outer.left, outer.top,
              outer.right - outer.left, outer.bottom - outer.top, focusedName.c_str(),
              owner != nullptr ? ClassOf(owner).c_str() : "-", owner != nullptr ? TextOf(owner).c_str() : "-");
}

int Box(HWND form) {
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  struct Search {
    DWORD process;
    HWND box;
  } search{process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto& wanted = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == wanted.process && IsWindowVisible(window) && ClassOf(window) == "#32770") {
          wanted.box = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  if (search.box == nullptr) return 1;
  HWND text = GetDlgItem(search.box, 0xFFFF);
  // The message box's text is its static control 0xFFFF; its icon, 0x14 on
  // Windows and 0x440 under Wine.
  HWND icon = GetDlgItem(search.box, 0x14);
  if (icon == nullptr) icon = GetDlgItem(search.box, 0x440);
  std::printf("%s\t%s\t%s\n", TextOf(search.box).c_str(), text != nullptr ? TextOf(text).c_str() : "",
              icon != nullptr ? "icon" : "no icon");
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring_view command = argc > 1 ? argv[1] : L"";
  if (command == L"wait") {
    const int seconds = argc > 2 ? _wtoi(argv[2]) : 30;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (MainWindow() == nullptr) {
      if (std::chrono::steady_clock::now() > deadline) return 1;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }
  HWND form = MainWindow();
  if (form == nullptr) {
    std::fputs("window_probe: no Stelvaro window\n", stderr);
    return 1;
  }
  if (command == L"check") return Check(form);
  if (command == L"controls") {
    Controls(form);
    return 0;
  }
  if (command == L"form") {
    Form(form);
    return 0;
  }
  if (command == L"box") return Box(form);
  if (command == L"colours") {
    for (const auto& [name, index] : {std::pair{"BtnHighlight", COLOR_BTNHIGHLIGHT},
                                      std::pair{"BtnShadow", COLOR_BTNSHADOW}, std::pair{"InfoBk", COLOR_INFOBK}}) {
      const COLORREF colour = GetSysColor(index);
      std::printf("%s\t%d\t%d\t%d\n", name, GetRValue(colour), GetGValue(colour), GetBValue(colour));
    }
    return 0;
  }
  std::fputs("usage: window_probe wait SECONDS | check | controls | form | box | colours\n", stderr);
  return 2;
}
