#pragma once
// Labels and the picture have no background of their own: where they draw
// nothing, their parent's background shows.

class QColor;
class QPainter;
class QWidget;

namespace stelvaro {

// Fills all of `control` with its parent's background colour (the button face
// without a parent) and returns that colour.
QColor FillWithParentBackground(QPainter& painter, const QWidget& control);

}  // namespace stelvaro
