/*
 * Fills the control's rectangle from the parent's palette, using whichever role the parent has for
 * its own background, and returns that colour to the caller.
 */
#include "qt/parent_background.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace stelvaro {

QColor FillWithParentBackground(QPainter& painter, const QWidget& control) {
  const QWidget* surface = control.parentWidget();
  const QColor background =
      surface ? surface->palette().color(surface->backgroundRole()) : control.palette().color(QPalette::Button);
  painter.fillRect(control.rect(), background);
  return background;
}

}  // namespace stelvaro
