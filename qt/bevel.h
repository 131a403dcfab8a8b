#pragma once
// One ring of a 3-D edge, one pixel wide: panels and edit fields draw their
// edges as two such rings, one inside the other.

class QColor;
class QPainter;
class QRect;

namespace stelvaro {

// The ring along the edges of `rect`: top and left lines in `topLeft`, right
// and bottom lines in `bottomRight`, the latter owning the top-right and
// bottom-left corners. An empty rectangle draws nothing.
void DrawBevel(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

}  // namespace stelvaro
