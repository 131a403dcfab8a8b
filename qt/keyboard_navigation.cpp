#include "qt/keyboard_navigation.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QWidget>
#include <optional>

#include "form/tab_order.h"
#include "qt/utf8.h"

namespace stelvaro {
namespace {

// A sibling's control, by its component.
QWidget* SiblingOf(const QWidget* focused, Component component) {
  QWidget* parent = focused->parentWidget();
  if (parent == nullptr) return nullptr;
  return parent->findChild<QWidget*>(ToQString(ComponentName(component)), Qt::FindDirectChildrenOnly);
}

bool IsChecked(const QWidget* widget) {
  const auto* option = qobject_cast<const QRadioButton*>(widget);
  return option != nullptr && option->isChecked();
}

}  // namespace

std::optional<Component> ComponentOf(const QWidget* widget) { return ComponentNamed(ToUtf8(widget->objectName())); }

bool HandleArrowKey(QWidget* focused, QKeyEvent* event) {
  if (event->modifiers() & Qt::AltModifier) return false;
  bool forward;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down: forward = true; break;
    case Qt::Key_Left:
    case Qt::Key_Up: forward = false; break;
    default: return false;
  }
  const std::optional<Component> from = ComponentOf(focused);
  if (!from) return false;
  // Accepted even when no target turns up, so the key does not travel on to the parent widget.
  event->accept();
  const std::optional<Component> to = ArrowTarget(*from, forward, [focused](Component candidate) {
    const QWidget* widget = SiblingOf(focused, candidate);
    return widget != nullptr && widget->isVisible() && widget->isEnabled();
  });
  if (!to) return true;
  // Not null: the predicate has already found this widget by the same lookup.
  QWidget* target = SiblingOf(focused, *to);
  target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // ArrowChecks allows only option components, which the cast relies on; click() also emits
  // clicked, which setChecked() would not.
  if (ArrowChecks(kQtArrowOptionRule, *from, IsChecked(focused), *to, IsChecked(target)))
    qobject_cast<QRadioButton*>(target)->click();
  return true;
}

}  // namespace stelvaro
