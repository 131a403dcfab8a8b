/*
 * Keeps a group's tab stop on its checked option and paints the option readably on its parent's
 * colour. A toggle and an incoming focus both lead to UpdateTabStops, which sets the focus policy
 * of all the siblings anew; becameChecked follows only after that.
 */
#include "qt/t_radio_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "form/colours.h"
#include "form/tab_order.h"
#include "qt/keyboard_navigation.h"
#include "qt/system_colours.h"
#include "qt/whole_rectangle_click_style.h"

namespace stelvaro {

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  // A widget does not take ownership of its style, so the shared instance can serve all the
  // buttons.
  setStyle(WholeRectangleClickStyle());
  setAutoExclusive(true);
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
    UpdateTabStops();
    if (checked) emit becameChecked();
  });
}

void TRadioButton::UpdateTabStops() {
  // The toolkit moves the tab stop to whichever option has the focus; the
  // window's rule keeps it with the checked one.
  for (TRadioButton* option : parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly)) {
    const std::optional<Component> component = ComponentOf(option);
    // An option without a component is a tab stop exactly when it is checked.
    const bool stop = component ? IsTabStop(*component, option->isChecked()) : option->isChecked();
    option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

void TRadioButton::focusInEvent(QFocusEvent* event) {
  // The base class goes first, since the tab stop it moves is put back afterwards.
  QRadioButton::focusInEvent(event);
  UpdateTabStops();
}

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

void TRadioButton::keyPressEvent(QKeyEvent* event) {
  // A handled arrow key must not reach QRadioButton, which would act on it a second time.
  if (HandleArrowKey(this, event)) return;
  QRadioButton::keyPressEvent(event);
}

}  // namespace stelvaro
