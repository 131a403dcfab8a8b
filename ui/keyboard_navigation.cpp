#include "ui/keyboard_navigation.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include "ui/windowed_control.h"

namespace stelvaro {
namespace {

// Controls with a window of their own can hold the focus, panels included:
// they are no tab stops, but an arrow key reaches them like any other.
bool IsWindowedControl(const QWidget* widget) { return dynamic_cast<const WindowedControl*>(widget) != nullptr; }

// The parent's windowed children in the window's tab chain order.
QList<QWidget*> SiblingsInTabOrder(QWidget* focused) {
  QList<QWidget*> siblings;
  QWidget* parent = focused->parentWidget();
  QWidget* walker = focused;
  do {
    if (walker->parentWidget() == parent && IsWindowedControl(walker)) siblings.append(walker);
    walker = walker->nextInFocusChain();
  } while (walker != nullptr && walker != focused);
  return siblings;  // starts at `focused`
}

}  // namespace

QWidget* ArrowTarget(QWidget* focused, bool forward) {
  const QList<QWidget*> siblings = SiblingsInTabOrder(focused);
  const qsizetype count = siblings.size();
  for (qsizetype step = 1; step < count; ++step) {
    QWidget* candidate = siblings[forward ? step : count - step];
    if (candidate->isVisible() && candidate->isEnabled()) return candidate;
  }
  return nullptr;
}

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
  event->accept();
  QWidget* target = ArrowTarget(focused, forward);
  if (target == nullptr) return true;
  target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // The toolkit's convention for option groups: moving on from the checked
  // option checks the next one; from an unchecked option the arrow only moves.
  auto* from = qobject_cast<QRadioButton*>(focused);
  auto* to = qobject_cast<QRadioButton*>(target);
  if (from != nullptr && to != nullptr && from->isChecked() && !to->isChecked()) to->click();
  return true;
}

}  // namespace stelvaro
