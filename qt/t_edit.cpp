#include "qt/t_edit.h"

#include <QPainter>
#include <limits>

#include "qt/bevel.h"
#include "qt/system_colours.h"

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
  // Outer edge: shadow above and left, highlight below and right; inner edge:
  // dark shadow above and left, button face below and right.
  DrawBevel(painter, rect(), ColourOf(SchemeColour::BtnShadow, colours), ColourOf(SchemeColour::BtnHighlight, colours));
  DrawBevel(painter, rect().adjusted(1, 1, -1, -1), colours.color(QPalette::Shadow),
            ColourOf(SchemeColour::BtnFace, colours));
}

}  // namespace stelvaro
