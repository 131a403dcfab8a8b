#include "win32/scrolling.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace stelvaro {

Scrolling::Scrolling(HWND window, int lineStep) : window_(window), lineStep_(lineStep) {}

void Scrolling::SetContentExtent(SIZE extent) {
  extent_ = extent;
  Update();
}

RECT Scrolling::UnscrolledPlaceOf(HWND control) const {
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
  OffsetRect(&place, x_, y_);
  return place;
}

void Scrolling::Update() {
  if (std::exchange(updating_, true)) return;
  // Twice: a bar that comes or goes changes the other direction's room.
  for (int pass = 0; pass < 2; ++pass) {
    RECT client{};
    GetClientRect(window_, &client);
    for (const auto& [bar, extent, room] :
         {std::tuple{SB_HORZ, extent_.cx, client.right}, std::tuple{SB_VERT, extent_.cy, client.bottom}}) {
      // The page is the client area: the bar shows while the page is smaller
      // than the range, the content.
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_RANGE | SIF_PAGE;
      info.nMin = 0;
      info.nMax = extent - 1;
      info.nPage = static_cast<UINT>(std::max<LONG>(room, 0));
      SetScrollInfo(window_, bar, &info, TRUE);
    }
  }
  SCROLLINFO horizontal{}, vertical{};
  horizontal.cbSize = vertical.cbSize = sizeof(SCROLLINFO);
  horizontal.fMask = vertical.fMask = SIF_POS;
  GetScrollInfo(window_, SB_HORZ, &horizontal);
  GetScrollInfo(window_, SB_VERT, &vertical);
  ScrollTo(horizontal.nPos, vertical.nPos);
  updating_ = false;
}

void Scrolling::ScrollTo(int x, int y) {
  if (x == x_ && y == y_) return;
  const int dx = x_ - x, dy = y_ - y;
  // A window that is not drawn (hidden) scrolls nothing, its children
  // included: they are moved one by one then, so that where they stand always
  // agrees with the position.
  if (ScrollWindowEx(window_, dx, dy, nullptr, nullptr, nullptr, nullptr,
                     SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE) == ERROR) {
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
      RECT place{};
      GetWindowRect(child, &place);
      MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
      SetWindowPos(child, nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  x_ = x;
  y_ = y;
}

void Scrolling::OnScroll(int bar, WPARAM request) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window_, bar, &info);
  int position = info.nPos;
  switch (LOWORD(request)) {
    case SB_LINEUP: position -= lineStep_; break;
    case SB_LINEDOWN: position += lineStep_; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
  }
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(window_, bar, &info, TRUE);
  GetScrollInfo(window_, bar, &info);  // clamped to the range
  if (bar == SB_HORZ) {
    ScrollTo(info.nPos, y_);
  } else {
    ScrollTo(x_, info.nPos);
  }
}

}  // namespace stelvaro
