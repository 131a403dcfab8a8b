#pragma once
// Arrow keys on a control that does not use them itself, by the window's rule
// (form/tab_order.h): the focus moves among the windowed controls of the same
// parent, and an option reached this way is checked by Qt's convention.

#include <optional>

#include "form/form_layout.h"

class QKeyEvent;
class QWidget;

namespace stelvaro {

// The component a control stands for, by the design name it carries.
std::optional<Component> ComponentOf(const QWidget* widget);

// Handles the event when it is such an arrow key; returns whether it did.
bool HandleArrowKey(QWidget* focused, QKeyEvent* event);

}  // namespace stelvaro
