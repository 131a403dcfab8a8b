/*
 * Draws the ring as four one-pixel fills. QRect's right and bottom are inclusive, so stopping the
 * first two lines at r - 1 and b - 1 leaves the shared corners to the second colour.
 */
#include "qt/bevel.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace stelvaro {

void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight) {
  if (rect.isEmpty()) return;
  const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
  painter.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), topLeft);
  painter.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), topLeft);
  painter.fillRect(QRect(QPoint(r, t), QPoint(r, b)), bottomRight);
  painter.fillRect(QRect(QPoint(l, b), QPoint(r, b)), bottomRight);
}

}  // namespace stelvaro
