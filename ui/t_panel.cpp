#include "ui/t_panel.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/keyboard_navigation.h"

#include "ui/system_colours.h"

namespace stelvaro {

TPanel::TPanel(QWidget* parent, const QColor& colour) : QWidget(parent) {
  QPalette own = palette();
  own.setColor(QPalette::Window, colour);
  setPalette(own);
  setBackgroundRole(QPalette::Window);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor light = ColourOf(SystemColour::BtnHighlight, palette());
  const QColor dark = ColourOf(SystemColour::BtnShadow, palette());
  const int right = width() - 1;
  const int bottom = height() - 1;
  // One frame: top and left lines in `topLeft`, right and bottom lines in
  // `bottomRight`, the latter owning the top-right and bottom-left corners.
  auto frame = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
    const int l = inset, t = inset, r = right - inset, b = bottom - inset;
    painter.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), topLeft);
    painter.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), topLeft);
    painter.fillRect(QRect(QPoint(r, t), QPoint(r, b)), bottomRight);
    painter.fillRect(QRect(QPoint(l, b), QPoint(r, b)), bottomRight);
  };
  frame(0, light, dark);  // outer, raised
  frame(1, dark, light);  // inner, lowered
  painter.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Window));
}

}  // namespace stelvaro

namespace stelvaro {

// A panel holds the focus only when an arrow key brought it there; arrows move on.
void TPanel::keyPressEvent(QKeyEvent* event) {
  if (!HandleArrowKey(this, event)) QWidget::keyPressEvent(event);
}

}  // namespace stelvaro
