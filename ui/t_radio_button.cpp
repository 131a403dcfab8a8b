/*
 * Draws and steers a radio button that excludes its siblings under the same parent. A change of
 * checked state or an arriving focus leads to UpdateTabStops, which goes over the sibling options
 * and leaves the checked one reachable with Tab. Painting adjusts the colours to the parent's
 * background before the style draws the control.
 */
#include "ui/t_radio_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/keyboard_navigation.h"
#include "ui/option_mark_colours.h"
#include "ui/readable_text_colour.h"
#include "ui/whole_rectangle_click_style.h"

namespace stelvaro {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setStyle(WholeRectangleClickStyle());
  setAutoExclusive(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    UpdateTabStops();
    if (checked) emit becameChecked();
  });
}

void TRadioButton::UpdateTabStops() {
  // The toolkit moves the tab stop to whichever option has the focus; ours
  // stays with the checked one.
  for (TRadioButton* option : parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly)) {
    option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);
  // Has to follow the base handler, whose own change of focus policies would otherwise come last
  // and undo this one.
  UpdateTabStops();
}

void TRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QWidget* panel = parentWidget();
  // Text and mark stand on the parent, so its background-role colour is the one they must be
  // readable against. The Disabled group keeps its colours.
  const QColor background = panel ? panel->palette().color(panel->backgroundRole()) : palette().color(QPalette::Window);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    option.palette.setColor(group, QPalette::WindowText,
                            ReadableTextColour(option.palette.color(group, QPalette::WindowText), background));
    const OptionMarkColours mark = ReadableOptionMark(option.palette.color(group, QPalette::Text),
                                                      option.palette.color(group, QPalette::Base), background);
    option.palette.setColor(group, QPalette::Text, mark.dot);
    option.palette.setColor(group, QPalette::Base, mark.disc);
  }
  painter.drawControl(QStyle::CE_RadioButton, option);
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  if (HandleArrowKey(this, event)) return;
  QRadioButton::keyPressEvent(event);
}

}  // namespace stelvaro
