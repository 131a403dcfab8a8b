/*
 * Paints a panel from the outside in: two bevels in scheme colours, then a fill in the colour the
 * constructor stored in the palette.
 */
#include "qt/t_panel.h"

#include <QPainter>

#include "qt/bevel.h"
#include "qt/system_colours.h"

namespace stelvaro {

TPanel::TPanel(QWidget* parent, const QColor& colour) : QWidget(parent) {
  QPalette own = palette();
  // TRadioButton reads this colour from its parent to keep its caption and mark readable.
  own.setColor(QPalette::Window, colour);
  setPalette(own);
  setBackgroundRole(QPalette::Window);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor light = ColourOf(SchemeColour::BtnHighlight, palette());
  const QColor dark = ColourOf(SchemeColour::BtnShadow, palette());
  DrawBevel(painter, rect(), light, dark);                         // outer, raised
  DrawBevel(painter, rect().adjusted(1, 1, -1, -1), dark, light);  // inner, lowered
  // A 100 by 50 panel gets a 96 by 46 fill.
  painter.fillRect(rect().adjusted(2, 2, -2, -2), palette().color(QPalette::Window));
}

}  // namespace stelvaro
