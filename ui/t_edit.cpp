#include "ui/t_edit.h"

#include <QPainter>
#include <limits>

#include "ui/system_colours.h"

namespace stelvaro {

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);  // the edge is ours, two pixels like every 3-D edit field
  setTextMargins(2, 2, 2, 2);
  setMaxLength(std::numeric_limits<int>::max());
  setFocusPolicy(Qt::StrongFocus);
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  const QPalette& colours = palette();
  const int r = width() - 1;
  const int b = height() - 1;
  // Outer edge: shadow above and left, highlight below and right; inner edge:
  // dark shadow above and left, button face below and right.
  const QColor outerTopLeft = ColourOf(SystemColour::BtnShadow, colours);
  const QColor outerBottomRight = ColourOf(SystemColour::BtnHighlight, colours);
  const QColor innerTopLeft = colours.color(QPalette::Shadow);
  const QColor innerBottomRight = ColourOf(SystemColour::BtnFace, colours);
  painter.fillRect(QRect(QPoint(0, 0), QPoint(r - 1, 0)), outerTopLeft);
  painter.fillRect(QRect(QPoint(0, 0), QPoint(0, b - 1)), outerTopLeft);
  painter.fillRect(QRect(QPoint(r, 0), QPoint(r, b)), outerBottomRight);
  painter.fillRect(QRect(QPoint(0, b), QPoint(r, b)), outerBottomRight);
  if (width() > 2 && height() > 2) {
    painter.fillRect(QRect(QPoint(1, 1), QPoint(r - 2, 1)), innerTopLeft);
    painter.fillRect(QRect(QPoint(1, 1), QPoint(1, b - 2)), innerTopLeft);
    painter.fillRect(QRect(QPoint(r - 1, 1), QPoint(r - 1, b - 1)), innerBottomRight);
    painter.fillRect(QRect(QPoint(1, b - 1), QPoint(r - 1, b - 1)), innerBottomRight);
  }
}

}  // namespace stelvaro
