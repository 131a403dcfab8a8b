#include "win32/panel_face.h"

namespace stelvaro {

void PaintPanelFace(HDC dc, RECT client, HBRUSH interior) {
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
  auto fill = [dc](int left, int top, int right, int bottom, COLORREF colour) {
    if (right <= left || bottom <= top) return;
    const RECT area{left, top, right, bottom};
    SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  };
  // One frame: top and left lines in the first colour, right and bottom ones
  // (their far corners included) in the second.
  auto bevel = [&](RECT r, COLORREF topLeft, COLORREF bottomRight) {
    fill(r.left, r.top, r.right - 1, r.top + 1, topLeft);
    fill(r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
    fill(r.right - 1, r.top, r.right, r.bottom, bottomRight);
    fill(r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  };
  bevel(client, light, dark);
  bevel(RECT{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1}, dark, light);
  const RECT inside{client.left + 2, client.top + 2, client.right - 2, client.bottom - 2};
  if (inside.right > inside.left && inside.bottom > inside.top) FillRect(dc, &inside, interior);
}

}  // namespace stelvaro
