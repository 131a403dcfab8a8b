/*
 * Checks when the main window shows scroll bars and how far they scroll. The content size is
 * measured from the top-level controls while no bar is showing, then the window is resized to one
 * pixel under, exactly at and one pixel over it, in each direction. Where a bar is due, the test
 * scrolls to the end, measures the controls again and scrolls back.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

#include "tests/win32/window_fixture.h"

namespace stelvaro {
namespace {

// A control's rectangle in its parent's client area.
RECT PlaceIn(HWND parent, HWND control) {
  RECT place{};
  GetWindowRect(control, &place);
  // A null source window means screen coordinates, and the rectangle is converted as two points,
  // its top left and bottom right corners.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

// A bar comes exactly when the client area is smaller than the content: the
// controls' farthest edges and the one-pixel band beyond them; scrolled to the
// end, that band is all that shows past the content.
TEST_F(Win32Window, ScrollBarsComeExactlyWhenTheContentDoesNotFit) {
  HWND window = form_->Handle();
  SIZE content{};
  for (const ComponentDefinition& definition : FormComponents()) {
    // Controls inside a panel are placed relative to that panel, so only those directly on the
    // form are measured.
    if (definition.parent) continue;
    const RECT place = PlaceIn(window, Control(definition.id));
    content.cx = std::max<LONG>(content.cx, place.right + kFormBorderWidth);
    content.cy = std::max<LONG>(content.cy, place.bottom + kFormBorderWidth);
  }
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  ASSERT_GT(client.right, content.cx) << "no bar at the designed size";
  // What the frame adds around the client area. A bar showing now would be counted as frame and
  // make every later size wrong.
  const LONG frameWidth = (outer.right - outer.left) - client.right;
  const LONG frameHeight = (outer.bottom - outer.top) - client.bottom;
  constexpr int kRoomy = 200;  // the other direction, with room to spare

  for (const int bar : {SB_HORZ, SB_VERT}) {
    const bool across = bar == SB_HORZ;
    for (const int shortBy : {1, 0, -1}) {
      SCOPED_TRACE(std::string(across ? "width" : "height") + " short of the content by " + std::to_string(shortBy));
      const LONG width = across ? content.cx - shortBy : content.cx + kRoomy;
      const LONG height = across ? content.cy + kRoomy : content.cy - shortBy;
      SetWindowPos(window, nullptr, 0, 0, width + frameWidth, height + frameHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      GetClientRect(window, &client);
      const LONG room = across ? client.right : client.bottom;
      // A horizontal bar takes height and a vertical one width, so the direction under test keeps
      // its full size even with its bar showing.
      ASSERT_EQ(room, across ? width : height) << "the client area asked for";
      const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
      EXPECT_EQ((style & (across ? WS_HSCROLL : WS_VSCROLL)) != 0, shortBy > 0);
      EXPECT_EQ((style & (across ? WS_VSCROLL : WS_HSCROLL)) != 0, false);
      if (shortBy <= 0) continue;
      // SB_BOTTOM has the same value as SB_RIGHT, and SB_TOP as SB_LEFT, so one code serves both
      // directions.
      SendMessageW(window, across ? WM_HSCROLL : WM_VSCROLL, SB_BOTTOM, 0);
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_POS;
      GetScrollInfo(window, bar, &info);
      // The end position is content minus client size, here one pixel.
      EXPECT_EQ(info.nPos, shortBy);
      LONG farthest = 0;
      for (const ComponentDefinition& definition : FormComponents()) {
        if (definition.parent) continue;
        const RECT place = PlaceIn(window, Control(definition.id));
        farthest = std::max(farthest, across ? place.right : place.bottom);
      }
      EXPECT_EQ(room - farthest, kFormBorderWidth) << "the band past the content";
      // Back to the start, so that the next size is tried with the controls unscrolled.
      SendMessageW(window, across ? WM_HSCROLL : WM_VSCROLL, SB_TOP, 0);
    }
  }
  SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  EXPECT_TRUE((style & WS_HSCROLL) && (style & WS_VSCROLL)) << "both at a small size";
}

}  // namespace
}  // namespace stelvaro
