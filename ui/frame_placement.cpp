#include "ui/frame_placement.h"

#include <algorithm>

namespace stelvaro {

QRect FitFrameOnScreen(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame;  // no screen to go by
  const QSize size = frame.size().boundedTo(available.size());
  // The right or bottom edge is pulled back first, the left or top edge
  // then kept on the screen, so a frame that fits only moves.
  const int left =
      std::max(available.left(), std::min(frame.left(), available.left() + available.width() - size.width()));
  const int top =
      std::max(available.top(), std::min(frame.top(), available.top() + available.height() - size.height()));
  return QRect(QPoint(left, top), size);
}

}  // namespace stelvaro
