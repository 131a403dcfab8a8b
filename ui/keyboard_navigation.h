#pragma once
// Arrow keys on a control that does not use them itself: the focus moves to
// the next (Right, Down) or previous (Left, Up) windowed control of the same
// parent in tab order that is visible and enabled, wrapping, tab stop or not.

class QKeyEvent;
class QWidget;

namespace stelvaro {

// Handles the event when it is such an arrow key; returns whether it did.
bool HandleArrowKey(QWidget* focused, QKeyEvent* event);

// The control the arrow moves to, or nullptr.
QWidget* ArrowTarget(QWidget* focused, bool forward);

}  // namespace stelvaro
