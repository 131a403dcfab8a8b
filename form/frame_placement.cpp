#include "form/frame_placement.h"

#include <algorithm>

namespace stelvaro {

Rect FitFrameOnScreen(const Rect& frame, const Rect& available) {
  if (available.Width() <= 0 || available.Height() <= 0) return frame;
  const int width = std::min(frame.Width(), available.Width());
  const int height = std::min(frame.Height(), available.Height());
  // The right or bottom edge is pulled back first, the left or top edge
  // then kept on the screen, so a frame that fits only moves.
  const int left = std::max(available.left, std::min(frame.left, available.right - width));
  const int top = std::max(available.top, std::min(frame.top, available.bottom - height));
  return {left, top, left + width, top + height};
}

}  // namespace stelvaro
