#include "qt/t_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include "form/colours.h"
#include "qt/system_colours.h"
#include "qt/whole_rectangle_click_style.h"

namespace stelvaro {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setStyle(WholeRectangleClickStyle());
  // Exclusive as the toolkit reads it, so that screen readers are told an
  // option; the checks themselves are the window's to set.
  setAutoExclusive(true);
  setFocusPolicy(Qt::ClickFocus);
  // A screen reader's toggle checks it without a click: the window hears of it
  // all the same.
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    if (checked && !showing_) emit clickedToCheck();
  });
}

void TRadioButton::Show(bool checked, bool tabStop) {
  showing_ = true;
  setChecked(checked);
  showing_ = false;
  setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TRadioButton::nextCheckState() { emit clickedToCheck(); }

void TRadioButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QWidget* panel = parentWidget();
  const QColor background = panel ? panel->palette().color(panel->backgroundRole()) : palette().color(QPalette::Window);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    option.palette.setColor(group, QPalette::WindowText,
                            ReadableText(option.palette.color(group, QPalette::WindowText), background));
    // Both mark colours are worked out from the scheme's originals before either is replaced
    // below.
    const OptionMarkColours mark =
        ReadableOptionMark(ToRgb(option.palette.color(group, QPalette::Text)),
                           ToRgb(option.palette.color(group, QPalette::Base)), ToRgb(background));
    option.palette.setColor(group, QPalette::Text, ToQColor(mark.dot));
    option.palette.setColor(group, QPalette::Base, ToQColor(mark.disc));
  }
  painter.drawControl(QStyle::CE_RadioButton, option);
}

}  // namespace stelvaro
