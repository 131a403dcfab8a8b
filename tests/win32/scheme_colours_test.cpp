// Captions under the user's colour scheme, whatever it is.
#include <gtest/gtest.h>

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "form/colours.h"
#include "tests/win32/canvas.h"
#include "tests/win32/window_fixture.h"
#include "win32/control_ids.h"
#include "win32/option_mark.h"
#include "win32/scheme_colours.h"

namespace stelvaro {
namespace {

// Sets system colours for as long as it lives.
class SchemeOverride {
 public:
  SchemeOverride(std::initializer_list<std::pair<int, Rgb>> colours) {
    for (const auto& [index, colour] : colours) {
      indices_.push_back(index);
      saved_.push_back(GetSysColor(index));
      wanted_.push_back(ColorRefOf(colour));
    }
    SetSysColors(static_cast<int>(indices_.size()), indices_.data(), wanted_.data());
  }
  ~SchemeOverride() { SetSysColors(static_cast<int>(indices_.size()), indices_.data(), saved_.data()); }
  SchemeOverride(const SchemeOverride&) = delete;
  SchemeOverride& operator=(const SchemeOverride&) = delete;

 private:
  std::vector<int> indices_;
  std::vector<COLORREF> saved_, wanted_;
};

Rgb BrushColour(HBRUSH brush) {
  LOGBRUSH colour{};
  GetObjectW(brush, sizeof colour, &colour);
  return RgbOf(colour.lbColor);
}

// Under every scheme, dark and high-contrast ones included, each caption on a
// panel (silver whatever the scheme, or the tooltip colour of the results) and
// on the window reaches 4.5 : 1 against the colour it stands on: the colours
// the panel gives its options, and the pixels of the options and labels as
// they are drawn; and each option's mark in the colours of the marks' rule.
TEST_F(Win32Window, CaptionsStayReadableUnderEveryScheme) {
  struct Scheme {
    const char* name;
    Rgb text, face, info, field;
  };
  const Scheme schemes[] = {
      {"dark", {230, 230, 230}, {32, 32, 32}, {45, 45, 48}, {20, 20, 20}},
      // Dark, with the tooltip colour of the result panels left pale.
      {"dark, pale tooltips", {230, 230, 230}, {32, 32, 32}, {255, 255, 225}, {20, 20, 20}},
      {"high contrast, white on black", kWhite, kBlack, kBlack, kBlack},
      {"high contrast, yellow on navy", {255, 255, 0}, {0, 0, 128}, {0, 0, 128}, {0, 0, 128}},
      {"light", kBlack, {240, 240, 240}, {255, 255, 225}, kWhite},
  };
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    const SchemeOverride colours{{COLOR_WINDOWTEXT, scheme.text},
                                 {COLOR_BTNTEXT, scheme.text},
                                 {COLOR_BTNFACE, scheme.face},
                                 {COLOR_INFOBK, scheme.info},
                                 {COLOR_WINDOW, scheme.field}};
    MakeWindow(true);
    Type(Component::Edit2, L"17");
    Type(Component::Edit1, L"80");
    Click(Component::RadioButton2);
    Click(Component::RadioButton5);
    Click(Component::RadioButton8);
    Click(Component::Button1);
    ASSERT_TRUE(boxes_.empty());

    for (const ComponentDefinition& definition : FormComponents()) {
      if (definition.kind != ComponentKind::Label && definition.kind != ComponentKind::RadioButton) continue;
      SCOPED_TRACE(std::string(definition.name));
      HWND control = Control(definition.id);
      HWND parent = GetParent(control);
      const Rgb ground = definition.parent ? PanelColour(Definition(*definition.parent).colour, CurrentScheme())
                                           : RgbOf(GetSysColor(COLOR_BTNFACE));
      RECT client{};
      GetClientRect(control, &client);
      Canvas canvas(client.right, client.bottom, RGB(255, 0, 255));
      if (definition.kind == ComponentKind::RadioButton) {
        // What the panel tells the option to draw its caption with.
        const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
            parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(canvas.Dc()), reinterpret_cast<LPARAM>(control)));
        EXPECT_EQ(BrushColour(brush), ground);
        EXPECT_GE(ContrastRatio(RgbOf(GetTextColor(canvas.Dc())), ground), kMinimumTextContrast);
        SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
        // The mark by the window's rule: under a dark scheme a pale disc
        // for an unchecked option, not a dark one, and a dark dot.
        const OptionMarkColours mark = ReadableOptionMark(scheme.text, scheme.field, ground);
        const RECT box = OptionMarkBox(client, GetDeviceCaps(canvas.Dc(), LOGPIXELSY));
        const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
        EXPECT_EQ(canvas.At((box.left + box.right) / 2, (box.top + box.bottom) / 2), checked ? mark.dot : mark.disc)
            << (checked ? "the dot" : "the disc");
      } else {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(ControlIdOf(definition.id));
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = control;
        item.hDC = canvas.Dc();
        item.rcItem = client;
        SendMessageW(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
      }
      EXPECT_EQ(canvas.At(client.right - 1, client.bottom - 1), ground) << "drawn on its parent's colour";
      // An option's caption stands right of its mark, which is about as wide
      // as the option is high.
      const int captionLeft = definition.kind == ComponentKind::RadioButton ? client.bottom : 0;
      EXPECT_GE(canvas.StrongestContrast(ground, captionLeft), kMinimumTextContrast) << "the caption as drawn";
    }
  }
}

}  // namespace
}  // namespace stelvaro
