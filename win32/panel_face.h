#pragma once

#include <windows.h>

namespace stelvaro {

// A panel from the outside in: the raised outer bevel, the lowered inner one
// (each one pixel wide, in the system's 3-D highlight and shadow colours),
// then the interior in `interior`. Children paint over the bevels where they
// lie on them.
void PaintPanelFace(HDC dc, RECT client, HBRUSH interior);

}  // namespace stelvaro
